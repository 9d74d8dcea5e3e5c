// What the history keys would do on a page, for screen readers.
.pragma library

// "Ctrl+Z <step>, Ctrl+Shift+Z <step>", each part only while `history` (an
// UndoHistory) has such a step; a step is named by its label.
function describe(history) {
    var parts = []
    if (history.canUndo)
        parts.push("Ctrl+Z " + history.undoText)
    if (history.canRedo)
        parts.push("Ctrl+Shift+Z " + history.redoText)
    return parts.join(", ")
}
