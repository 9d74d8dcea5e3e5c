import QtQuick
import Q3Preview

// The lighting preview's controller on the colour page: hands the page's
// choices to the preview engine, which runs the effects and gives every
// key's label colour (drawn by the picture's label layer). The five user
// pictures live here; the page reads and assigns them.
Item {
    id: _eft_Ctrl
    width: 693
    height: 192

    // Wired by the colour page.
    property var q3: null
    property var colorLV: null // .mdColors: the colour set (clrR, clrG, clrB); .currentIndex: the choice
    property int brightnessLV: 7
    property int speedLV: 4
    property int directLV: 1
    property int effectIndex: -1

    readonly property int colorChoice: colorLV ? colorLV.currentIndex : 0
    readonly property bool isSurround: colorChoice < 0 || colorChoice > 6
    readonly property int loopIndex: engine.loopIndex
    readonly property int count: engine.count
    property var pic_01: zeroPicture()
    property var pic_02: zeroPicture()
    property var pic_03: zeroPicture()
    property var pic_04: zeroPicture()
    property var pic_05: zeroPicture()
    // The engine while an effect runs, else null.
    readonly property var curTimer: engine.running ? engine : null
    // The scripts, built by initUI from the keyboard picture.
    property var script_02: []
    property var script_05: []
    property var script_06: []
    property var script_0A: []
    // The vortex's two paths of matrix slots into the middle of the keyboard.
    readonly property var script_0B1: engine.vortexPath(0)
    readonly property var script_0B2: engine.vortexPath(1)
    // The colour set as the colour cycle took it when it started.
    property var totalColor: []

    // The preview runs only while shown.
    property bool isShown: true

    readonly property alias engine: engine

    signal pictureChged(var picture)
    signal tmrTrigged

    function zeroPicture() {
        var picture = []
        for (var i = 0; i < 512; ++i)
            picture.push(0)
        return picture
    }

    // The scripts follow the keyboard picture; called once it exists.
    function initUI() {
        readPalette()
        var keys = q3 ? q3.keys : []
        engine.setKeyList(keys, q3 ? q3.getKey.length : 0)
        script_02 = engine.rowScript()
        script_05 = engine.rowEntries()
        script_06 = engine.wavePicture(3)
        script_0A = engine.wavePicture(4)
        for (var i = 0; i < keys.length; ++i)
            keys[i].posYId = engine.rowOfKey(keys[i].swId)
    }

    function readPalette() {
        var model = colorLV ? colorLV.mdColors : null
        var colours = []
        for (var i = 0; model && i < model.count; ++i) {
            var entry = model.get(i)
            colours.push([entry.clrR, entry.clrG, entry.clrB])
        }
        engine.setColorList(colours)
    }

    // Stops the running effect, resets and starts `index`; a code without an
    // effect of its own runs the static effect. A negative code, or a hidden
    // page, leaves no timer running.
    function play(index) {
        readPalette()
        engine.play(index)
        if (index === 0x04)
            totalColor = engine.colourSetList()
        if (index < 0 || !isShown)
            engine.stop()
    }

    // One tick of the running effect, as its timer does.
    function step() {
        engine.tick()
    }

    // Key events from the global hook; only key-downs of keys in the
    // picture count.
    function detectKeyboard(isDown, usbCode) {
        if (!isDown)
            return
        var m = _KeyCodeString.keycodeTomatrix(usbCode)
        if (m === undefined || m === null)
            return
        engine.keyDown(m)
    }

    function getPic(pic_Id) {
        return [pic_01, pic_02, pic_03, pic_04, pic_05][pic_Id - 1]
    }

    // The label colour the preview shows for `key` now.
    function labelColour(key) {
        return engine.keyColor(key ? key.swId : -1)
    }

    onPic_01Changed: engine.setPictureList(1, pic_01)
    onPic_02Changed: engine.setPictureList(2, pic_02)
    onPic_03Changed: engine.setPictureList(3, pic_03)
    onPic_04Changed: engine.setPictureList(4, pic_04)
    onPic_05Changed: engine.setPictureList(5, pic_05)
    onIsShownChanged: play(isShown ? effectIndex : -1)

    Connections {
        target: colorLV ? colorLV.mdColors : null
        ignoreUnknownSignals: true
        function onDataChanged() {
            _eft_Ctrl.readPalette()
        }
        function onCountChanged() {
            _eft_Ctrl.readPalette()
        }
    }

    PreviewEngine {
        id: engine
        colorChoice: _eft_Ctrl.colorChoice
        brightness: _eft_Ctrl.brightnessLV
        speed: _eft_Ctrl.speedLV
        direction: _eft_Ctrl.directLV
        effectIndex: _eft_Ctrl.effectIndex
        onKeyStepRan: _eft_Ctrl.tmrTrigged()
        onPictureSent: function(picture) {
            _eft_Ctrl.pictureChged(picture)
        }
        Component.onCompleted: {
            for (var n = 1; n <= 5; ++n)
                setPictureList(n, _eft_Ctrl.getPic(n))
        }
    }
}
