import QtQuick

// A preview key with its centre and its row (set from the preview's row
// script when the controller's initUI runs).
Key_Color {
    readonly property int x0: x + Math.floor(width / 2)
    readonly property int y0: y + Math.floor(height / 2)
    property int posYId: -1
}
