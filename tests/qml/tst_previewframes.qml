import QtQuick
import QtTest

// Fixed frames of the lighting preview, as the colour page's keyboard
// picture shows them in both skins, compared with reference pictures in
// tests/fixtures/previewframes/<frame>-skin<N>.png. Each frame is reached
// through the effect controller alone: the colour set and choice, brightness,
// direction, the effect started with play() and its timer stopped, key
// presses, and a fixed number of ticks run with step(). Rain is left out: it
// lights random keys.
//
// The references hold the drawing of 104 separate lit labels. To write them
// again from another drawing, run this document with an extra file selector:
//   Q3_SCENE_SOURCE=/path/to/modules/qml QT_QPA_PLATFORM=offscreen \
//     build/bin/tst_scene -input tests/qml/tst_previewframes.qml \
//     -file-selector previewframes-write
// (Q3_SCENE_SOURCE only when that drawing is not the one built in.)
SceneTestCase {
    id: test
    name: "PreviewFrames"

    // Set by the extra file selector: write the grabbed frames as references
    // instead of comparing them.
    readonly property bool writeReferences: Qt.application.arguments.indexOf("previewframes-write") >= 0
    readonly property url referenceFolder: Qt.resolvedUrl("../fixtures/previewframes/")

    // Antialiasing may move a label's edge pixels a little: at most this
    // share of the pixels may differ by more than `softDifference` in a
    // channel, and none by more than `hardDifference`. A key lit in a wrong
    // colour differs by far more than that over its whole label; labels one
    // brightness level off differ by more than the soft limit over
    // thousands of pixels.
    readonly property real softShare: 0.005
    readonly property int softDifference: 8
    readonly property int hardDifference: 64

    // The colour set of every frame: distinct, saturated entries.
    readonly property var colours: [[250, 20, 20], [20, 230, 40], [30, 60, 250], [240, 220, 10],
                                    [10, 220, 230], [220, 30, 220], [250, 250, 250]]
    readonly property int loopChoice: 7

    // Desktop key codes (USB usages) pressed for the reactive frames.
    readonly property int usageG: 0x0A
    readonly property int usageK: 0x0E

    // A user picture: four numbers per matrix slot (option, R, G, B). Painted
    // slots: Esc 0, F1 1, Q 33, W 34, E 35, R 36, A 49.
    function paintedPicture() {
        var picture = []
        for (var i = 0; i < 512; ++i)
            picture.push(0)
        var painted = [[0, 250, 20, 20], [1, 20, 230, 40], [33, 30, 60, 250], [34, 240, 220, 10],
                       [35, 10, 220, 230], [36, 220, 30, 220], [49, 250, 250, 250]]
        for (var p = 0; p < painted.length; ++p) {
            var at = 4 * painted[p][0]
            picture[at] = 1
            picture[at + 1] = painted[p][1]
            picture[at + 2] = painted[p][2]
            picture[at + 3] = painted[p][3]
        }
        return picture
    }

    function frames() {
        return [
            { tag: "static-brightness7", effect: 0x00, choice: 2, brightness: 7 },
            { tag: "static-brightness3", effect: 0x00, choice: 3, brightness: 3 },
            { tag: "dark", effect: 0x00, choice: 0, brightness: 0 },
            { tag: "wave-12ticks", effect: 0x06, choice: 0, brightness: 7, direction: 1, steps: 12 },
            { tag: "secondwave-left-9ticks", effect: 0x0A, choice: 0, brightness: 5, direction: 2, steps: 9 },
            { tag: "colourcycle-13ticks", effect: 0x04, choice: 0, brightness: 7, steps: 13 },
            { tag: "neon-100ticks", effect: 0x07, choice: 0, brightness: 6, steps: 100 },
            { tag: "marquee-loop-40ticks", effect: 0x02, choice: loopChoice, brightness: 7, steps: 40 },
            { tag: "ripple-loop-2presses", effect: 0x09, choice: loopChoice, brightness: 7,
              presses: [usageG, usageK], steps: 5 },
            { tag: "userpicture2", effect: 0x34, choice: 0, brightness: 7, picture: 2 }
        ]
    }

    // The references are pictures of a screen of scale 1.
    function initTestCase() {
        compare(Screen.devicePixelRatio, 1, "device pixel ratio")
    }

    function test_frame_data() {
        var rows = []
        var all = frames()
        for (var skin = 1; skin <= 2; ++skin) {
            for (var f = 0; f < all.length; ++f) {
                var row = Object.assign({}, all[f])
                row.skin = skin
                row.file = all[f].tag + "-skin" + skin + ".png"
                row.tag = row.file
                rows.push(row)
            }
        }
        return rows
    }

    function colourPage(skin) {
        var scene = startScene()
        scene.skin_No = skin
        part(scene, "_fkPage").show(2)
        tryVerify(function() { return !part(scene, "pa_X").running && !part(scene, "paBack_X").running })
        var page = part(scene, "main_Q3").page(2)
        tryVerify(function() { return page.visible })
        return { scene: scene, page: page, ctrl: part(page, "_eft_Ctrl"), model: part(page, "_model"),
                 strip: part(page, "lvColorIndex") }
    }

    // Brings the preview to the frame's state, its timer stopped.
    function reach(t, frame) {
        var ctrl = t.ctrl
        ctrl.isShown = true
        for (var i = 0; i < colours.length; ++i)
            t.strip.mdColors.set(i, { clrR: colours[i][0], clrG: colours[i][1], clrB: colours[i][2] })
        t.strip.currentIndex = frame.choice
        ctrl.brightnessLV = frame.brightness
        ctrl.speedLV = 1
        ctrl.directLV = frame.direction === undefined ? 1 : frame.direction
        if (frame.picture !== undefined)
            ctrl["pic_0" + frame.picture] = paintedPicture()
        ctrl.effectIndex = frame.effect
        ctrl.play(frame.effect)
        verify(ctrl.curTimer, "a running timer")
        ctrl.curTimer.stop()
        var presses = frame.presses === undefined ? [] : frame.presses
        for (var p = 0; p < presses.length; ++p) {
            ctrl.detectKeyboard(true, presses[p])
            ctrl.detectKeyboard(false, presses[p])
        }
        var steps = frame.steps === undefined ? 0 : frame.steps
        for (var s = 0; s < steps; ++s)
            ctrl.step()
    }

    function channels(pixel) {
        return [Math.round(pixel.r * 255), Math.round(pixel.g * 255), Math.round(pixel.b * 255)]
    }

    // An empty item over `item`'s place in the window: the grab takes an
    // item's rectangle by its own x and y, right only at the top level.
    function sceneArea(item) {
        var at = item.mapToItem(test, 0, 0)
        return createTemporaryQmlObject("import QtQuick; Item { x: " + Math.round(at.x) + "; y: "
                                        + Math.round(at.y) + "; width: " + Math.ceil(item.width)
                                        + "; height: " + Math.ceil(item.height) + " }", test)
    }

    // The reference picture as the window shows it, drawn 1:1 over the scene.
    function referenceImage(file) {
        var image = createTemporaryQmlObject("import QtQuick; Image { z: 1000; smooth: false; cache: false }",
                                             test)
        image.source = referenceFolder + file
        tryVerify(function() { return image.status !== Image.Loading })
        compare(image.status, Image.Ready, "reference " + file + " loaded")
        waitForRendering(image)
        return image
    }

    // Per pixel: how many pixels differ by more than the soft limit in some
    // channel, the largest difference, where it is and the box of the
    // differing pixels.
    function difference(shot, reference) {
        var result = { soft: 0, largest: 0, at: "nowhere", left: shot.width, top: shot.height, right: -1, bottom: -1 }
        for (var y = 0; y < shot.height; ++y) {
            for (var x = 0; x < shot.width; ++x) {
                var a = channels(shot.pixel(x, y))
                var b = channels(reference.pixel(x, y))
                var d = Math.max(Math.abs(a[0] - b[0]), Math.abs(a[1] - b[1]), Math.abs(a[2] - b[2]))
                if (d > result.largest) {
                    result.largest = d
                    result.at = "(" + x + ", " + y + ") " + a + " instead of " + b
                }
                if (d > softDifference) {
                    ++result.soft
                    result.left = Math.min(result.left, x)
                    result.top = Math.min(result.top, y)
                    result.right = Math.max(result.right, x)
                    result.bottom = Math.max(result.bottom, y)
                }
            }
        }
        return result
    }

    function test_frame(data) {
        var t = colourPage(data.skin)
        reach(t, data)
        waitForRendering(t.model)
        var shot = grabImage(sceneArea(t.model))
        if (writeReferences) {
            var path = decodeURIComponent(String(referenceFolder + data.file).replace(/^file:\/\//, ""))
            shot.save(path)
            skip("written " + path)
        }
        var image = referenceImage(data.file)
        var reference = grabImage(image)
        compare(shot.width, reference.width, "width")
        compare(shot.height, reference.height, "height")
        var d = difference(shot, reference)
        var pixels = shot.width * shot.height
        var report = data.file + ": " + d.soft + " of " + pixels + " pixels differ by more than "
                + softDifference + " (box " + d.left + "," + d.top + " – " + d.right + "," + d.bottom
                + "), largest " + d.largest + " at " + d.at
        console.info(report)
        verify(d.soft <= softShare * pixels && d.largest <= hardDifference, report)
    }
}
