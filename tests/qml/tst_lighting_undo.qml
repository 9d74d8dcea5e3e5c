import QtQuick
import QtTest

// Undo and redo on the two lighting pages, in the real scene with the backend
// on the virtual keyboard. Each edit is made as a user makes it (clicks,
// typing, the picture's key cursor) and is one step; the expected page after
// each undo and redo is written out by hand below.
//
// The colour page is summed up as one line: the lists ("E5" effect 5 of
// EFFECTS, "P1" picture 1 of PAINTING, "P-" PAINTING without a picture),
// brightness, speed and wheel levels, the colour choice, the picker's colour,
// the ticked option box (S, B, N), swatch 0, and picture 1's entries for Esc
// (slot 0) and F1 (slot 1): option, R, G, B. The back-lighting page as its
// effect, brightness, speed, colour and wheel.
//
// Every test starts from this record on profile 1: effect 5 (RIPPLE),
// brightness 45 (level 5), speed 2 (level 6), direction 1 (wheel 2, left),
// colour 3; bl0 0x41 (back-light effect 1, brightness 2), bl1 0x25 (speed
// value 5 = level 3, colour 4, right). The colour set is `colourSet`;
// picture 1 holds Esc as 0x20 (32), 1, 2, 3 and nothing else.
SceneTestCase {
    id: test
    name: "LightingUndo"

    readonly property var factoryColours: [252, 0, 0, 252, 128, 0, 252, 252, 0, 0, 252, 0, 0, 252, 252, 0, 0, 252,
                                           128, 0, 252]
    readonly property var colourSet: [10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170,
                                      180, 190, 200, 210]
    readonly property var startRecord: [0x05, 45, 2, 1, 3, 0x41, 0x25]
    readonly property var paintingRecord: [0x33, 45, 2, 1, 0, 0x41, 0x25]

    // Each test starts and leaves the keyboard on profile 1 in its factory
    // lighting.
    function initTestCase() {
        factoryLighting()
    }

    function cleanup() {
        factoryLighting()
    }

    function factoryLighting() {
        ui_View.ui_21H_SetCurrentProfile(0)
        ui_View.ui_08H_SetLEDType(2, 63, 4, 0, 7, 0xE0, 0x3C)
        ui_View.ui_30H_SetColor(factoryColours)
        for (var p = 0; p < 3; ++p)
            ui_View.resetProfile(p)
        settle()
    }

    function zeros(count) {
        var list = []
        for (var i = 0; i < count; ++i)
            list.push(0)
        return list
    }

    // The scene showing lighting page `pageIndex` (2 colour, 3 back-light)
    // after both pages read `record` and the fixture's colours and picture.
    function lightingPage(pageIndex, record) {
        var scene = startScene()
        var frame = part(scene, "main_Q3")
        var t = { scene: scene, color: frame.page(2), back: frame.page(3) }
        showPage(t, pageIndex)
        keyboardProbe.setStored(0, "color/color", colourSet)
        keyboardProbe.setStored(0, "userPicture/0", [0x20, 1, 2, 3].concat(zeros(508)))
        keyboardProbe.setStored(0, "color/ledType", record || startRecord)
        t.color.initUI()
        t.back.initUI()
        return t
    }

    function showPage(t, pageIndex) {
        part(t.scene, "_fkPage").show(pageIndex)
        tryVerify(function() { return !part(t.scene, "pa_X").running && !part(t.scene, "paBack_X").running })
        t.page = pageIndex === 2 ? t.color : t.back
        verify(t.page.visible)
    }

    // The item at `path` (object names, "/" between them) under `item`.
    function itemAt(item, path) {
        path.split("/").forEach(function(name) { item = part(item, name) })
        return item
    }

    function colourSummary(page) {
        var lists = ["P", "E"]
        var category = part(page, "_effect1").getCurIndex()
        var entry = category === 0 ? part(page, "_effect2").getCurIndex() + 1 : part(page, "_effect3").getCurIndex()
        var listText = category < 0 ? "--" : lists[category] + (category === 0 && entry === 0 || entry < 0 ? "-" : entry)
        var boxes = ["optionStatic", "optionBreathing", "optionNeon"]
        var ticked = ""
        for (var b = 0; b < boxes.length; ++b) {
            if (part(page, boxes[b]).isSelect)
                ticked += "SBN".charAt(b)
        }
        var c0 = part(page, "lvColorIndex").mdColors.get(0)
        var picture = part(page, "_eft_Ctrl").pic_01
        return [listText, "b" + part(page, "_brightness").level, "s" + part(page, "_speed").level,
                "w" + part(page, "_direct").index, "c" + part(page, "lvColorIndex").currentIndex,
                part(page, "_Palette")._RGB, ticked, "sw0 " + [c0.clrR, c0.clrG, c0.clrB].join(","),
                "esc " + picture.slice(0, 4).join(","), "f1 " + picture.slice(4, 8).join(",")].join(" ")
    }

    function backSummary(page) {
        return ["e" + part(page, "_effects").currentIndex, "b" + part(page, "_brightness").level,
                "s" + part(page, "_speed").level, "c" + part(page, "_colours").currentIndex,
                "w" + part(page, "_wheel").currentIndex].join(" ")
    }

    function summary(t) {
        return t.page === t.color ? colourSummary(t.page) : backSummary(t.page)
    }

    function waitUntilFree(t) {
        tryVerify(function() { return !part(t.scene, "protectUIItem").isBusy }, 5000, "busy protection over")
    }

    // A drop-down's entry chosen by keys: open, Home, Down to it, Return.
    function chooseByKeys(list, index) {
        list.forceActiveFocus()
        keyClick(Qt.Key_Return)
        verify(list.listShown, "list open")
        keyClick(Qt.Key_Home)
        for (var i = 0; i < index; ++i)
            keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        compare(list.getCurIndex(), index)
    }

    function typeInRow(page, row, text) {
        itemAt(page, "_Palette/" + row + "/input").forceActiveFocus()
        keyClick(Qt.Key_A, Qt.ControlModifier)
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
        keyClick(Qt.Key_Return)
    }

    // A rubber band over Esc: the picture lies at 22, 29 in the area, Esc
    // is 26 x 26 at the picture's origin.
    function bandOverEsc(page) {
        var area = part(page, "ma_SelectArea")
        mousePress(area, 20, 27)
        mouseMove(area, 30, 40, -1, Qt.LeftButton)
        mouseRelease(area, 30, 40, Qt.LeftButton)
    }

    // One user action, or undo / redo with what it must return.
    // Slider segment k lies at x 20 k - 10; wheel cell 1 is right, 2 left.
    function act(t, action) {
        var words = action.split(" ")
        var page = t.page
        var colourPage = page === t.color
        switch (words[0]) {
        case "undo": compare(page.undo(), true, "undo did something"); return
        case "redo": compare(page.redo(), true, "redo did something"); return
        case "undo-none": compare(page.undo(), false, "nothing to undo"); return
        case "redo-none": compare(page.redo(), false, "nothing to redo"); return
        case "category": chooseByKeys(part(page, "_effect1"), parseInt(words[1])); return
        case "picture": chooseByKeys(part(page, "_effect2"), parseInt(words[1]) - 1); return
        case "speed":
        case "brightness":
            mouseClick(itemAt(page, "_" + words[0] + "/segmentArea"), 20 * parseInt(words[1]) - 10, 5)
            return
        case "right":
        case "left":
            mouseClick(itemAt(page, (colourPage ? "_direct" : "_wheel") + "/cell" + (words[0] === "right" ? 1 : 2)),
                       10, 10)
            return
        case "swatch":
            mouseClick(itemAt(page, (colourPage ? "lvColorIndex" : "_colours") + "/swatch" + words[1]), 9, 5)
            return
        case "loop": mouseClick(itemAt(page, (colourPage ? "lvColorIndex" : "_colours") + "/loop"), 5, 5); return
        case "red": typeInRow(page, "rowR", words[1]); return
        case "bar":
            var bar = itemAt(page, "_Palette/bar")
            compare(bar.width, 96, "the bar's length the expected colours assume")
            mousePress(bar, parseInt(words[1]), 3)
            mouseRelease(bar, parseInt(words[1]), 3)
            return
        case "static":
        case "breathing":
        case "neon":
            mouseClick(part(page, "option" + words[0].charAt(0).toUpperCase() + words[0].substring(1)), 5, 5)
            return
        case "band-esc": bandOverEsc(page); return
        case "space-f1": // the picture's key cursor starts on Esc
            part(page, "_model").forceActiveFocus()
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Space)
            return
        case "space": // on the key the cursor is on, which keeps the focus
            compare(page.Window.activeFocusItem, part(page, "_model").currentKey, "the cursor's key has the focus")
            keyClick(Qt.Key_Space)
            return
        case "reset":
            mouseClick(itemAt(page, colourPage ? "colorResetApply/_ColorReset_IMG" : "backLightResetApply/_reset"), 5, 5)
            waitUntilFree(t)
            return
        case "effect":
            if (colourPage)
                chooseByKeys(part(page, "_effect3"), parseInt(words[1]))
            else
                mouseClick(itemAt(page, "_effects/effect" + words[1]), 5, 5)
            return
        }
        fail("unknown action " + action)
    }

    function runSteps(t, start, steps) {
        compare(summary(t), start, "start")
        keyboardProbe.clearCapture()
        for (var i = 0; i < steps.length; ++i) {
            act(t, steps[i][0])
            compare(summary(t), steps[i][1], "after step " + (i + 1) + ": " + steps[i][0])
        }
        settle()
        compare(keyboardProbe.capture(), [], "nothing written to the keyboard")
    }

    // ---- the colour page ----

    function test_colourSequences_data() {
        return [
            { tag: "controls; a new edit drops the redo side", record: startRecord,
              start: "E5 b5 s6 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0",
              steps: [
                  ["speed 2", "E5 b5 s2 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["brightness 3", "E5 b3 s2 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["effect 6", "E6 b3 s2 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["right", "E6 b3 s2 w1 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["undo", "E6 b3 s2 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["undo", "E5 b3 s2 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["redo", "E6 b3 s2 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["brightness 7", "E6 b7 s2 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["redo-none", "E6 b7 s2 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["undo", "E6 b3 s2 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["undo", "E5 b3 s2 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["undo", "E5 b5 s2 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["undo", "E5 b5 s6 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["undo-none", "E5 b5 s6 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"]
              ] },
            { tag: "category and picture", record: startRecord,
              start: "E5 b5 s6 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0",
              steps: [
                  ["category 0", "P- b5 s6 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["picture 3", "P3 b5 s6 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["undo", "P- b5 s6 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["undo", "E5 b5 s6 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["redo", "P- b5 s6 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["redo", "P3 b5 s6 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["redo-none", "P3 b5 s6 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"]
              ] },
            // Swatch 0 is 10, 20, 30 (#0a141e); typing 200 as its red makes
            // it 200, 20, 30 (#c8141e); LOOP changes no colour.
            { tag: "colour choice, colour set, LOOP", record: startRecord,
              start: "E5 b5 s6 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0",
              steps: [
                  ["swatch 0", "E5 b5 s6 w2 c0 #0a141e S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["red 200", "E5 b5 s6 w2 c0 #c8141e S sw0 200,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["loop", "E5 b5 s6 w2 c7 #c8141e S sw0 200,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["undo", "E5 b5 s6 w2 c0 #c8141e S sw0 200,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["undo", "E5 b5 s6 w2 c0 #0a141e S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["undo", "E5 b5 s6 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["redo", "E5 b5 s6 w2 c0 #0a141e S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["redo", "E5 b5 s6 w2 c0 #c8141e S sw0 200,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["redo", "E5 b5 s6 w2 c7 #c8141e S sw0 200,20,30 esc 32,1,2,3 f1 0,0,0,0"]
              ] },
            // The colour bar is 96 pixels long: a press at 22 is 22 / 95 /
            // 0.125 = 1.853 eighths along, band 1 with c = 0.853: red 255,
            // green round(255 c) = round(217.4) = 217, blue 0 (#ffd900).
            { tag: "colour bar", record: startRecord,
              start: "E5 b5 s6 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0",
              steps: [
                  ["swatch 0", "E5 b5 s6 w2 c0 #0a141e S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["bar 22", "E5 b5 s6 w2 c0 #ffd900 S sw0 255,217,0 esc 32,1,2,3 f1 0,0,0,0"],
                  ["undo", "E5 b5 s6 w2 c0 #0a141e S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["redo", "E5 b5 s6 w2 c0 #ffd900 S sw0 255,217,0 esc 32,1,2,3 f1 0,0,0,0"],
                  ["undo", "E5 b5 s6 w2 c0 #0a141e S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["undo", "E5 b5 s6 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"]
              ] },
            // Picture 1 with colour 0 (10, 20, 30) chosen. Neon paints 0x30
            // (48); static with LOOP 0x17 (23). One rubber band and one Space
            // press are one step each; a step takes the selection back too.
            { tag: "option boxes and painting", record: paintingRecord,
              start: "P1 b5 s6 w2 c0 #0a141e S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0",
              steps: [
                  ["neon", "P1 b5 s6 w2 c0 #0a141e N sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["band-esc", "P1 b5 s6 w2 c0 #0a141e N sw0 10,20,30 esc 48,10,20,30 f1 0,0,0,0"],
                  ["loop", "P1 b5 s6 w2 c7 #0a141e N sw0 10,20,30 esc 48,10,20,30 f1 0,0,0,0"],
                  ["static", "P1 b5 s6 w2 c7 #0a141e S sw0 10,20,30 esc 48,10,20,30 f1 0,0,0,0"],
                  ["space-f1", "P1 b5 s6 w2 c7 #0a141e S sw0 10,20,30 esc 48,10,20,30 f1 23,10,20,30"],
                  ["undo", "P1 b5 s6 w2 c7 #0a141e S sw0 10,20,30 esc 48,10,20,30 f1 0,0,0,0"],
                  // F1 is no longer selected: Space paints it again.
                  ["space", "P1 b5 s6 w2 c7 #0a141e S sw0 10,20,30 esc 48,10,20,30 f1 23,10,20,30"],
                  ["undo", "P1 b5 s6 w2 c7 #0a141e S sw0 10,20,30 esc 48,10,20,30 f1 0,0,0,0"],
                  ["undo", "P1 b5 s6 w2 c7 #0a141e N sw0 10,20,30 esc 48,10,20,30 f1 0,0,0,0"],
                  ["undo", "P1 b5 s6 w2 c0 #0a141e N sw0 10,20,30 esc 48,10,20,30 f1 0,0,0,0"],
                  ["undo", "P1 b5 s6 w2 c0 #0a141e N sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["undo", "P1 b5 s6 w2 c0 #0a141e S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["undo-none", "P1 b5 s6 w2 c0 #0a141e S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["redo", "P1 b5 s6 w2 c0 #0a141e N sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["redo", "P1 b5 s6 w2 c0 #0a141e N sw0 10,20,30 esc 48,10,20,30 f1 0,0,0,0"],
                  ["redo", "P1 b5 s6 w2 c7 #0a141e N sw0 10,20,30 esc 48,10,20,30 f1 0,0,0,0"],
                  ["redo", "P1 b5 s6 w2 c7 #0a141e S sw0 10,20,30 esc 48,10,20,30 f1 0,0,0,0"],
                  ["redo", "P1 b5 s6 w2 c7 #0a141e S sw0 10,20,30 esc 48,10,20,30 f1 23,10,20,30"]
              ] },
            // Reset takes the factory record 2, 63, 4, 0, 7 (EFFECTS 2,
            // level 7, speed level 4, right, LOOP), the factory colours
            // (swatch 0 252, 0, 0) and empties every picture; the picker
            // keeps its colour. It is one step.
            { tag: "reset", record: startRecord,
              start: "E5 b5 s6 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0",
              steps: [
                  ["speed 2", "E5 b5 s2 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["swatch 0", "E5 b5 s2 w2 c0 #0a141e S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["reset", "E2 b7 s4 w1 c7 #0a141e S sw0 252,0,0 esc 0,0,0,0 f1 0,0,0,0"],
                  ["undo", "E5 b5 s2 w2 c0 #0a141e S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["redo", "E2 b7 s4 w1 c7 #0a141e S sw0 252,0,0 esc 0,0,0,0 f1 0,0,0,0"],
                  ["undo", "E5 b5 s2 w2 c0 #0a141e S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["undo", "E5 b5 s2 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"],
                  ["undo", "E5 b5 s6 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"]
              ] }
        ]
    }

    function test_colourSequences(data) {
        var t = lightingPage(2, data.record)
        runSteps(t, data.start, data.steps)
    }

    // The preview runs what the page shows after an undo and a redo.
    function test_previewFollowsUndo() {
        var t = lightingPage(2)
        var ctrl = part(t.color, "_eft_Ctrl")
        act(t, "effect 6")
        act(t, "right")
        act(t, "undo")
        compare([ctrl.effectIndex, ctrl.directLV], [6, 2])
        act(t, "undo")
        compare([ctrl.effectIndex, ctrl.directLV], [5, 2])
        act(t, "redo")
        act(t, "redo")
        compare([ctrl.effectIndex, ctrl.directLV], [6, 1])
    }

    // ---- the back-lighting page ----

    function test_backLightSequences_data() {
        return [
            { tag: "controls; a new edit drops the redo side",
              start: "e1 b2 s3 c4 w1",
              steps: [
                  ["effect 2", "e2 b2 s3 c4 w1"],
                  ["left", "e2 b2 s3 c4 w2"],
                  ["swatch 0", "e2 b2 s3 c0 w2"],
                  ["loop", "e2 b2 s3 c7 w2"],
                  ["speed 7", "e2 b2 s7 c7 w2"],
                  ["brightness 6", "e2 b6 s7 c7 w2"],
                  ["undo", "e2 b2 s7 c7 w2"],
                  ["undo", "e2 b2 s3 c7 w2"],
                  ["undo", "e2 b2 s3 c0 w2"],
                  ["redo", "e2 b2 s3 c7 w2"],
                  ["effect 0", "e0 b2 s3 c7 w2"],
                  ["redo-none", "e0 b2 s3 c7 w2"],
                  ["undo", "e2 b2 s3 c7 w2"],
                  ["undo", "e2 b2 s3 c0 w2"],
                  ["undo", "e2 b2 s3 c4 w2"],
                  ["undo", "e2 b2 s3 c4 w1"],
                  ["undo", "e1 b2 s3 c4 w1"],
                  ["undo-none", "e1 b2 s3 c4 w1"]
              ] },
            // The factory's E0 3C: effect 0, level 7, speed value 4 (level
            // 4), LOOP, right.
            { tag: "reset",
              start: "e1 b2 s3 c4 w1",
              steps: [
                  ["brightness 5", "e1 b5 s3 c4 w1"],
                  ["reset", "e0 b7 s4 c7 w1"],
                  ["undo", "e1 b5 s3 c4 w1"],
                  ["redo", "e0 b7 s4 c7 w1"],
                  ["undo", "e1 b5 s3 c4 w1"],
                  ["undo", "e1 b2 s3 c4 w1"],
                  ["undo-none", "e1 b2 s3 c4 w1"]
              ] }
        ]
    }

    function test_backLightSequences(data) {
        var t = lightingPage(3)
        runSteps(t, data.start, data.steps)
    }

    // ---- both pages ----

    // Pressed on segment 1, dragged over 3 to 5 and released on 6: one step.
    function test_sliderDragIsOneStep_data() {
        return [
            { tag: "colour page speed", page: 2, slider: "_speed", from: 6 },
            { tag: "colour page brightness", page: 2, slider: "_brightness", from: 5 },
            { tag: "back light speed", page: 3, slider: "_speed", from: 3 },
            { tag: "back light brightness", page: 3, slider: "_brightness", from: 2 }
        ]
    }

    function test_sliderDragIsOneStep(data) {
        var t = lightingPage(data.page)
        var strip = itemAt(t.page, data.slider + "/segmentArea")
        mousePress(strip, 10, 5)
        mouseMove(strip, 50, 5, -1, Qt.LeftButton)
        mouseMove(strip, 90, 5, -1, Qt.LeftButton)
        mouseRelease(strip, 110, 5, Qt.LeftButton)
        compare(part(t.page, data.slider).level, 6)
        compare(t.page.historyDepth, 1)
        act(t, "undo")
        compare(part(t.page, data.slider).level, data.from)
        act(t, "undo-none")
    }

    // 101 brightness edits, level (k mod 7) + 1 for edit k: 2, 3, … and
    // last (101 mod 7) + 1 = 4. The history keeps the last 100: undone to
    // the end, the page shows edit 1's level 2, not the read level.
    function test_hundredAndFirstStep_data() {
        return [
            { tag: "colour page", page: 2, read: 5 },
            { tag: "back light", page: 3, read: 2 }
        ]
    }

    function test_hundredAndFirstStep(data) {
        var t = lightingPage(data.page)
        var brightness = part(t.page, "_brightness")
        compare(brightness.level, data.read)
        for (var k = 1; k <= 101; ++k)
            act(t, "brightness " + (k % 7 + 1))
        compare(brightness.level, 4)
        compare(t.page.historyDepth, 100)
        for (var u = 1; u <= 100; ++u)
            compare(t.page.undo(), true, "undo " + u)
        compare(brightness.level, 2)
        verify(!t.page.canUndo)
        act(t, "undo-none")
        compare(brightness.level, 2)
        for (var r = 1; r <= 100; ++r)
            compare(t.page.redo(), true, "redo " + r)
        compare(brightness.level, 4)
        verify(!t.page.canRedo)
    }

    // ---- the history keys ----

    // Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo, in the page shown only;
    // while a colour row has the focus Ctrl+Z is the row's. One edit on each
    // page first: colour speed level 2, back-light effect 2.
    function test_historyKeys_data() {
        var colourRead = "E5 b5 s6 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"
        var colourEdited = "E5 b5 s2 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0"
        var undo = [Qt.Key_Z, Qt.ControlModifier]
        var redoShiftZ = [Qt.Key_Z, Qt.ControlModifier | Qt.ShiftModifier]
        var redoY = [Qt.Key_Y, Qt.ControlModifier]
        return [
            { tag: "colour page", page: 2, focus: "_speed/slider", steps: [
                  [undo, colourRead, "e2 b2 s3 c4 w1"],
                  [undo, colourRead, "e2 b2 s3 c4 w1"],
                  [redoShiftZ, colourEdited, "e2 b2 s3 c4 w1"],
                  [undo, colourRead, "e2 b2 s3 c4 w1"],
                  [redoY, colourEdited, "e2 b2 s3 c4 w1"],
                  ["_Palette/rowR/input", colourEdited, "e2 b2 s3 c4 w1"],
                  [undo, colourEdited, "e2 b2 s3 c4 w1"]
              ] },
            { tag: "back light", page: 3, focus: "_speed/slider", steps: [
                  [undo, colourEdited, "e1 b2 s3 c4 w1"],
                  [redoShiftZ, colourEdited, "e2 b2 s3 c4 w1"],
                  [undo, colourEdited, "e1 b2 s3 c4 w1"],
                  [redoY, colourEdited, "e2 b2 s3 c4 w1"],
                  [redoY, colourEdited, "e2 b2 s3 c4 w1"]
              ] }
        ]
    }

    function test_historyKeys(data) {
        var t = lightingPage(2)
        act(t, "speed 2")
        showPage(t, 3)
        act(t, "effect 2")
        showPage(t, data.page)
        itemAt(t.page, data.focus).forceActiveFocus()
        for (var i = 0; i < data.steps.length; ++i) {
            var step = data.steps[i]
            if (typeof step[0] === "string")
                itemAt(t.page, step[0]).forceActiveFocus()
            else
                keyClick(step[0][0], step[0][1])
            compare([colourSummary(t.color), backSummary(t.back)], [step[1], step[2]], "after step " + (i + 1))
        }
    }

    // ---- for screen readers ----

    // The pages are panes named COLOR and SENSOR; the description names the
    // steps Ctrl+Z and Ctrl+Shift+Z would take, each by its control's name
    // (a rubber band by the keyboard picture's, KEYBOARD; a Space press by
    // its key's; an option box by its own), and is empty again after a
    // reading.
    function test_descriptionNamesTheSteps_data() {
        return [
            { tag: "colour page", page: 2, record: startRecord, name: "COLOR", steps: [
                  ["swatch 0", "Ctrl+Z COLOR"],
                  ["effect 6", "Ctrl+Z EFFECTS"],
                  ["undo", "Ctrl+Z COLOR, Ctrl+Shift+Z EFFECTS"],
                  ["speed 1", "Ctrl+Z SPEED"],
                  ["brightness 1", "Ctrl+Z BRIGHTNESS"],
                  ["category 0", "Ctrl+Z LIGHTING"],
                  ["picture 2", "Ctrl+Z PAINTING"],
                  ["reset", "Ctrl+Z RESET"],
                  ["undo", "Ctrl+Z PAINTING, Ctrl+Shift+Z RESET"]
              ] },
            { tag: "colour page painting", page: 2, record: paintingRecord, name: "COLOR", steps: [
                  ["neon", "Ctrl+Z NEON"],
                  ["band-esc", "Ctrl+Z KEYBOARD"],
                  ["space-f1", "Ctrl+Z F1"],
                  ["undo", "Ctrl+Z KEYBOARD, Ctrl+Shift+Z F1"]
              ] },
            { tag: "back light", page: 3, record: startRecord, name: "SENSOR", steps: [
                  ["effect 2", "Ctrl+Z LED POWER ON"],
                  ["left", "Ctrl+Z DIRECTION"],
                  ["swatch 1", "Ctrl+Z COLOR"],
                  ["brightness 7", "Ctrl+Z BRIGHTNESS"],
                  ["speed 7", "Ctrl+Z SPEED"],
                  ["undo", "Ctrl+Z BRIGHTNESS, Ctrl+Shift+Z SPEED"],
                  ["reset", "Ctrl+Z RESET"]
              ] }
        ]
    }

    function test_descriptionNamesTheSteps(data) {
        var t = lightingPage(data.page, data.record)
        compare(t.page.Accessible.role, Accessible.Pane)
        compare(t.page.Accessible.name, data.name)
        compare(t.page.Accessible.description, "")
        for (var i = 0; i < data.steps.length; ++i) {
            act(t, data.steps[i][0])
            compare(t.page.Accessible.description, data.steps[i][1], "after " + data.steps[i][0])
        }
        t.scene.zzzMorvat()
        compare(t.page.Accessible.description, "")
    }

    // ---- undo after apply ----

    // Apply writes and is no step: undo takes the page back and writes
    // nothing, the keyboard keeps the applied record, and apply again sends
    // the undone state. Brightness level 3 is 27 (3 x 63 / 7); the read 45
    // goes back as read while level 5 shows it. Colour 0 typed 200, 20, 30 is
    // 50, 5, 7 on the keyboard (value / 4), 10, 20, 30 is 2, 5, 7.
    function test_colourUndoAfterApply() {
        var t = lightingPage(2)
        act(t, "brightness 3")
        act(t, "swatch 0")
        act(t, "red 200")
        var apply = itemAt(t.color, "colorResetApply/_ColorApply_IMG")
        mouseClick(apply, 5, 5)
        waitUntilFree(t)
        settle()
        compare(keyboardProbe.lighting(0), [0x05, 27, 2, 1, 0, 0x41, 0x25])
        compare(keyboardProbe.colours(0).slice(0, 3), [50, 5, 7])

        keyboardProbe.clearCapture()
        act(t, "undo")
        compare(colourSummary(t.color), "E5 b3 s6 w2 c0 #0a141e S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0")
        settle()
        compare(keyboardProbe.capture(), [])
        compare(keyboardProbe.lighting(0), [0x05, 27, 2, 1, 0, 0x41, 0x25])
        compare(keyboardProbe.colours(0).slice(0, 3), [50, 5, 7])

        mouseClick(apply, 5, 5)
        waitUntilFree(t)
        settle()
        compare(keyboardProbe.lighting(0), [0x05, 27, 2, 1, 0, 0x41, 0x25])
        compare(keyboardProbe.colours(0).slice(0, 3), [2, 5, 7])

        act(t, "undo")
        act(t, "undo")
        compare(colourSummary(t.color), "E5 b5 s6 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0")
        mouseClick(apply, 5, 5)
        waitUntilFree(t)
        settle()
        compare(keyboardProbe.lighting(0), [0x05, 45, 2, 1, 3, 0x41, 0x25])
        compare(keyboardProbe.storedList(0, "color/ledType"), ["5", "45", "2", "1", "3", "65", "37"])

        act(t, "redo")
        mouseClick(apply, 5, 5)
        waitUntilFree(t)
        settle()
        compare(keyboardProbe.lighting(0), [0x05, 27, 2, 1, 3, 0x41, 0x25])
    }

    // Esc painted neon in colour 0 (10, 20, 30) and applied: picture 1's
    // stored entry 48, 10, 20, 30, on the keyboard option 0x30 and red
    // 10 / 4 = 2 (option plane at 0, red plane at 128). Undone and applied
    // again: 32, 1, 2, 3 as read, on the keyboard 0x20 and 0.
    function test_paintingUndoneAfterApply() {
        var t = lightingPage(2, paintingRecord)
        act(t, "neon")
        act(t, "band-esc")
        t.color.pageApply()
        compare(keyboardProbe.storedList(0, "userPicture/0").slice(0, 4), ["48", "10", "20", "30"])
        tryVerify(function() {
            var planes = keyboardProbe.picture(0, 0)
            return planes[0] === 0x30 && planes[128] === 2
        }, 5000, "painted Esc on the keyboard")

        act(t, "undo")
        compare(colourSummary(t.color), "P1 b5 s6 w2 c0 #0a141e N sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0")
        compare(keyboardProbe.storedList(0, "userPicture/0").slice(0, 4), ["48", "10", "20", "30"])
        t.color.pageApply()
        compare(keyboardProbe.storedList(0, "userPicture/0").slice(0, 4), ["32", "1", "2", "3"])
        tryVerify(function() {
            var planes = keyboardProbe.picture(0, 0)
            return planes[0] === 0x20 && planes[128] === 0
        }, 5000, "Esc as read on the keyboard")
    }

    // Back-light effect 2 applied: bl0 = 2 | 2 << 5 = 0x42; undone and
    // applied: 0x41 again; bl1 as read throughout.
    function test_backLightUndoAfterApply() {
        var t = lightingPage(3)
        var apply = itemAt(t.back, "backLightResetApply/_apply")
        act(t, "effect 2")
        mouseClick(apply, 5, 5)
        settle()
        compare(keyboardProbe.lighting(0), [0x05, 45, 2, 1, 3, 0x42, 0x25])
        keyboardProbe.clearCapture()
        act(t, "undo")
        compare(backSummary(t.back), "e1 b2 s3 c4 w1")
        settle()
        compare(keyboardProbe.capture(), [])
        mouseClick(apply, 5, 5)
        settle()
        compare(keyboardProbe.lighting(0), [0x05, 45, 2, 1, 3, 0x41, 0x25])
    }

    // A record with values the controls cannot show: brightness 40 (shown
    // as level 4, which would write 36), speed 0 (level 1, which would write
    // 7), direction 3 (wheel 2, which would write 1), colour 9 (no choice),
    // bl0 0xE5 (effect 5 has no entry), bl1 0xFC (direction 3). Worked
    // controls write what they show; with the edits undone, apply writes the
    // record exactly as read again. Colour page: level 2 then 4 and speed
    // level 3 write 36 and 5. Back light: effect 1 writes bl0 0xE1.
    function test_undoneEditsWriteBackAsRead_data() {
        return [
            { tag: "colour page", page: 2, edits: ["brightness 2", "brightness 4", "speed 3"],
              edited: [0x05, 36, 5, 3, 9, 0xE5, 0xFC] },
            { tag: "back light", page: 3, edits: ["effect 1"], edited: [0x05, 40, 0, 3, 9, 0xE1, 0xFC] }
        ]
    }

    function test_undoneEditsWriteBackAsRead(data) {
        var record = [0x05, 40, 0, 3, 9, 0xE5, 0xFC]
        var t = lightingPage(data.page, record)
        for (var i = 0; i < data.edits.length; ++i)
            act(t, data.edits[i])
        t.page.pageApply()
        settle()
        compare(keyboardProbe.lighting(0), data.edited)
        for (var u = 0; u < data.edits.length; ++u)
            act(t, "undo")
        t.page.pageApply()
        settle()
        compare(keyboardProbe.lighting(0), record)
        compare(keyboardProbe.storedList(0, "color/ledType"), ["5", "40", "0", "3", "9", "229", "252"])
    }

    // The lighting records (command 08) sent since the last clear.
    function lightingReports() {
        return keyboardProbe.capture().filter(function(line) {
            return line.indexOf("cmd feature-out 00 08 ") >= 0
        })
    }

    // ALL SAVE writes both pages and is no step; ALL RESET is one step on
    // each. Colour brightness level 3 writes 27; back-light effect 2 bl0
    // 0x42. Reset shows the factory record on both pages (colour: EFFECTS 2,
    // level 7, speed level 4, right, LOOP, swatch 0 252, 0, 0, pictures
    // empty; back light E0 3C: effect 0, level 7, speed level 4, LOOP,
    // right). Undone twice, ALL SAVE writes the record as read.
    function test_allSaveAndAllReset() {
        var t = lightingPage(2)
        act(t, "brightness 3")
        showPage(t, 3)
        act(t, "effect 2")
        var bottom = part(t.scene, "downItem")
        keyboardProbe.clearCapture()
        bottom.btnTotalApplyClicked()
        tryVerify(function() { return lightingReports().length >= 2 }, 5000, "both records sent")
        settle()
        compare(keyboardProbe.lighting(0), [0x05, 27, 2, 1, 3, 0x42, 0x25])
        compare([t.color.historyDepth, t.back.historyDepth], [1, 1])

        keyboardProbe.clearCapture()
        bottom.btnTotalResetClicked()
        waitUntilFree(t)
        compare(colourSummary(t.color), "E2 b7 s4 w1 c7 #646e78 S sw0 252,0,0 esc 0,0,0,0 f1 0,0,0,0")
        compare(backSummary(t.back), "e0 b7 s4 c7 w1")
        compare([t.color.historyDepth, t.back.historyDepth], [2, 2])
        compare([t.color.undo(), t.back.undo()], [true, true])
        compare(colourSummary(t.color), "E5 b3 s6 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0")
        compare(backSummary(t.back), "e2 b2 s3 c4 w1")
        compare([t.color.undo(), t.back.undo()], [true, true])
        compare(colourSummary(t.color), "E5 b5 s6 w2 c3 #646e78 S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0")
        compare(backSummary(t.back), "e1 b2 s3 c4 w1")
        settle()
        compare(lightingReports(), [], "reset and undo write nothing")

        bottom.btnTotalApplyClicked()
        tryVerify(function() { return lightingReports().length >= 2 }, 5000, "both records sent")
        settle()
        compare(keyboardProbe.lighting(0), [0x05, 45, 2, 1, 3, 0x41, 0x25])
    }

    // ---- what clears the history ----

    // Another profile or a lighting change on the keyboard reads the pages
    // again: both histories are empty, undo and redo do nothing, and the
    // pages show what was read. The record read is 7, 18, 5, 0, 1, 0x83,
    // 0x0A: NEON, level 2, speed level 3, right, colour 1; back-light effect
    // 3, level 4, speed value 2 (level 6), colour 1, right. Profile 2 takes
    // its lighting and colours from the keyboard, whose colours are a quarter
    // of the scene's: swatch 0 10, 20, 30 comes back 8, 20, 28, colour 1 40,
    // 50, 60 as 40, 48, 60 (#28303c). Its pictures are empty.
    function test_readingClearsTheHistory_data() {
        return [
            { tag: "profile switch", how: "profile",
              color: "E7 b2 s3 w1 c1 #28303c S sw0 8,20,28 esc 0,0,0,0 f1 0,0,0,0", back: "e3 b4 s6 c1 w1" },
            { tag: "lighting changed on the keyboard", how: "keyboard",
              color: "E7 b2 s3 w1 c1 #28323c S sw0 10,20,30 esc 32,1,2,3 f1 0,0,0,0", back: "e3 b4 s6 c1 w1" }
        ]
    }

    function test_readingClearsTheHistory(data) {
        var record = [0x07, 18, 5, 0, 1, 0x83, 0x0A]
        if (data.how === "profile") {
            ui_View.ui_21H_SetCurrentProfile(1)
            ui_View.ui_08H_SetLEDType(record[0], record[1], record[2], record[3], record[4], record[5], record[6])
            ui_View.ui_30H_SetColor(colourSet)
            settle()
            ui_View.ui_21H_SetCurrentProfile(0)
            settle()
        }
        var t = lightingPage(2)
        act(t, "speed 2")
        act(t, "brightness 3")
        act(t, "undo") // one step on each side
        showPage(t, 3)
        act(t, "effect 2")
        act(t, "speed 7")
        act(t, "undo")
        verify(t.color.canUndo && t.color.canRedo && t.back.canUndo && t.back.canRedo)
        if (data.how === "profile") {
            mouseClick(itemAt(t.scene, "pfItem/profile1"), 5, 5)
            tryVerify(function() { return part(t.scene, "pfItem").currentIndex === 1 }, 3000)
        } else {
            keyboardProbe.setStored(0, "color/ledType", record)
            t.scene.zzzMorvat()
        }
        compare(colourSummary(t.color), data.color)
        compare(backSummary(t.back), data.back)
        for (var p = 0; p < 2; ++p) {
            var page = [t.color, t.back][p]
            verify(!page.canUndo && !page.canRedo, "history " + p + " empty")
            compare(page.historyDepth, 0)
            compare(page.undo(), false)
            compare(page.redo(), false)
        }
        compare(colourSummary(t.color), data.color)
        compare(backSummary(t.back), data.back)
    }
}
