import QtQuick

// A page's undo history: each step holds the page's state before and after
// one edit, as plain JSON-able values (objects, arrays, strings, numbers,
// booleans, null). The history keeps its own deep copies, so the page may go
// on changing what it passed in. At most `limit` steps; the oldest go first.
QtObject {
    id: history

    property int limit: 100

    readonly property bool canUndo: _canUndo
    readonly property bool canRedo: _canRedo
    readonly property int depth: _stepCount
    readonly property string undoText: _undoText
    readonly property string redoText: _redoText

    // Steps oldest first: { label, before, after }. The first `_undoCount`
    // are done (undo takes the last of them back); the rest were undone.
    property var _steps: []
    property int _undoCount: 0
    property int _stepCount: 0
    property bool _canUndo: false
    property bool _canRedo: false
    property string _undoText: ""
    property string _redoText: ""

    // Records one edit. Does nothing when `before` and `after` are equal.
    function push(label, before, after) {
        if (_equal(before, after))
            return
        var steps = _steps.slice(0, _undoCount)
        steps.push({ label: String(label), before: _copy(before), after: _copy(after) })
        var keep = Math.max(limit, 1)
        if (steps.length > keep)
            steps = steps.slice(steps.length - keep)
        _store(steps, steps.length)
    }

    // Moves one step back: a copy of that step's `before`, or undefined.
    function undo() {
        if (_undoCount === 0)
            return undefined
        var step = _steps[_undoCount - 1]
        _store(_steps, _undoCount - 1)
        return _copy(step.before)
    }

    // Moves one step forward again: a copy of that step's `after`, or undefined.
    function redo() {
        if (_undoCount >= _stepCount)
            return undefined
        var step = _steps[_undoCount]
        _store(_steps, _undoCount + 1)
        return _copy(step.after)
    }

    function clear() {
        _store([], 0)
    }

    // Sets every derived value once, so each change is notified once.
    function _store(steps, undoCount) {
        _steps = steps
        _stepCount = steps.length
        _undoCount = undoCount
        _canUndo = undoCount > 0
        _canRedo = undoCount < steps.length
        _undoText = undoCount > 0 ? steps[undoCount - 1].label : ""
        _redoText = undoCount < steps.length ? steps[undoCount].label : ""
    }

    function _copy(value) {
        if (value === undefined)
            return undefined
        return JSON.parse(JSON.stringify(value))
    }

    // Deep comparison of plain values; object keys in any order.
    function _equal(a, b) {
        if (a === b)
            return true
        if (a === null || b === null || typeof a !== "object" || typeof b !== "object")
            return false
        var aIsArray = Array.isArray(a)
        if (aIsArray !== Array.isArray(b))
            return false
        if (aIsArray) {
            if (a.length !== b.length)
                return false
            for (var i = 0; i < a.length; ++i) {
                if (!_equal(a[i], b[i]))
                    return false
            }
            return true
        }
        var aKeys = Object.keys(a)
        var bKeys = Object.keys(b)
        if (aKeys.length !== bKeys.length)
            return false
        for (var k = 0; k < aKeys.length; ++k) {
            var key = aKeys[k]
            if (!Object.prototype.hasOwnProperty.call(b, key) || !_equal(a[key], b[key]))
                return false
        }
        return true
    }
}
