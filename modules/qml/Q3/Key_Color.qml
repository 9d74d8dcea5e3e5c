import QtQuick
import "../common"

// One key of the colour page's keyboard picture, sized to its cap picture.
// Its label, lit (what the keyboard's LED would show) and in faint white
// over that (so an unlit key still shows its name), is drawn by the
// picture's label layer; the key draws its cap, in the picture's cached cap
// layer when it has one. `ctrl` is the preview's controller, which holds
// the user pictures.
//
// For the keyboard and screen readers the key is an entry of the picture's
// list: it takes the focus while it is the picture's cursor, is selected
// while isSelect and checked while the shown user picture has it painted.
// A screen reader's press or toggle asks the picture to toggle it
// (toggleRequested), as Space does.
Item {
    id: key
    property var ctrl: null

    property int swId: -1
    property int matrix: -1
    property int keyType: 0
    property string name: ""
    // Chosen by the last rubber band of the painting tool.
    property bool isSelect: false
    // The painting tool's live mark: the frame picture shows while it is set.
    property bool isMarked: false
    // The name a screen reader gives: the label, numbered where several
    // keys carry it.
    property string accessibleName: name
    signal toggleRequested

    // Painted: the shown user picture gives the key an option byte.
    readonly property int firstPicture: 0x33
    readonly property int pictureCount: 5
    readonly property int effectIndex: ctrl ? ctrl.effectIndex : -1
    readonly property var shownPicture: ctrl && effectIndex >= firstPicture
                                        && effectIndex < firstPicture + pictureCount
                                        ? ctrl.getPic(effectIndex - firstPicture + 1) : []
    readonly property bool isPainted: matrix >= 0 && 4 * matrix < shownPicture.length
                                      && (parseInt(shownPicture[4 * matrix]) || 0) !== 0

    readonly property string picturePath: mainIten.skinPath + "/model_kb/k" + keyType

    // Where the cap is drawn: the picture's layer under the labels, kept in
    // one cached image. Without it the key draws its cap itself.
    property Item capParent: null
    property Item capItem: null

    Accessible.role: Accessible.ListItem
    Accessible.name: accessibleName
    Accessible.focusable: true
    Accessible.selectable: true
    Accessible.selected: isSelect
    Accessible.checkable: true
    Accessible.checked: isPainted
    Accessible.onPressAction: toggleRequested()
    Accessible.onToggleAction: toggleRequested()

    width: keyType <= 0 || !capItem ? 0 : capItem.implicitWidth
    height: keyType <= 0 || !capItem ? 0 : capItem.implicitHeight
    visible: keyType > 0

    Component.onCompleted: {
        capItem = staticPart(capComponent, capParent, -1)
    }
    Component.onDestruction: {
        if (capParent && capItem)
            capItem.destroy()
    }

    // A part placed over the key in `layer`, or inside the key without one.
    function staticPart(component, layer, z) {
        return component.createObject(layer ? layer : key, {
            x: Qt.binding(function() { return layer ? key.x : 0 }),
            y: Qt.binding(function() { return layer ? key.y : 0 }),
            z: z
        })
    }

    Component {
        id: capComponent
        Image {
            objectName: "cap"
            source: key.keyType > 0 ? key.picturePath + "-0.png" : ""
            visible: key.keyType > 0
        }
    }

    Image {
        objectName: "frame"
        source: key.keyType > 0 ? key.picturePath + "-1.png" : ""
        visible: key.isMarked
    }

    FocusMark {
        objectName: "focusMark"
    }
}
