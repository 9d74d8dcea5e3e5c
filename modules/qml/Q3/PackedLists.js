// Lists of numbers as plain script arrays and as compact strings, for the
// states a page keeps in its undo history.
.pragma library

// A plain array copy of `list` (a script array or a list from the backend);
// anything that is no list gives an empty one.
function plainList(list) {
    var out = []
    if (!list || typeof list.length !== "number")
        return out
    for (var i = 0; i < list.length; ++i)
        out.push(list[i])
    return out
}

// Same length and strictly equal elements.
function sameList(a, b) {
    if (!a || !b || a.length !== b.length)
        return false
    for (var i = 0; i < a.length; ++i) {
        if (a[i] !== b[i])
            return false
    }
    return true
}

function isByte(v) {
    return typeof v === "number" && v >= 0 && v <= 255 && Math.floor(v) === v
}

// Two lower-case hex digits per value, or null when a value is not a whole
// number 0 … 255.
function hexOfBytes(list) {
    var digits = []
    for (var i = 0; i < list.length; ++i) {
        if (!isByte(list[i]))
            return null
        digits.push((list[i] < 16 ? "0" : "") + list[i].toString(16))
    }
    return digits.join("")
}

function bytesOfHex(text) {
    var out = []
    for (var i = 0; i + 1 < text.length; i += 2)
        out.push(parseInt(text.substr(i, 2), 16))
    return out
}

// `list` packed as one string: "=" when it equals `like` (when given), "h"
// and its hex digits when every value is a byte, else "j" and its JSON.
function pack(list, like) {
    var values = plainList(list)
    if (like !== undefined && sameList(values, like))
        return "="
    var hex = hexOfBytes(values)
    return hex !== null ? "h" + hex : "j" + JSON.stringify(values)
}

// The list `packed` stands for; `like` is the list "=" refers to.
function unpack(packed, like) {
    if (packed === "=")
        return plainList(like)
    if (packed.charAt(0) === "h")
        return bytesOfHex(packed.substring(1))
    return JSON.parse(packed.substring(1))
}
