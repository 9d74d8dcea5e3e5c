import QtQuick
import QtTest

// Undo and redo on the key page, with the keys (Ctrl+Z; Ctrl+Shift+Z and
// Ctrl+Y): every kind of assignment, the reset buttons and the gaming-mode
// box are steps; apply is none, and a profile switch starts a new history.
// Expected codes come from the shipped definition and the factory profile
// (Esc in slot 0 with code 41 (usage Escape), F4 in slot 4 with 61; usage
// B = 5) and the media table (MUTE, entry 4, 0x30E2).
SceneTestCase {
    id: test
    name: "KeyPageUndo"

    readonly property int escSlot: 0
    readonly property int f4Slot: 4
    readonly property int profiles: 3
    readonly property int macroSlot: 20
    readonly property int macroRepeat: 3

    // The key page shown, gaming mode on unless `gamingMode` is 0.
    function keyPage(gamingMode) {
        keyboardProbe.setKeyboardMode(gamingMode === undefined ? 1 : gamingMode)
        var scene = startScene()
        part(scene, "_fkPage").show(0)
        var page = part(scene, "_Page_Keydefine")
        tryVerify(function() { return page.visible })
        tryVerify(function() { return !part(scene, "pa_X").running && !part(scene, "paBack_X").running })
        return { scene: scene, page: page, model: part(page, "_model") }
    }

    function resetProfiles() {
        ui_View.ui_21H_SetCurrentProfile(0)
        for (var p = 0; p < profiles; ++p)
            ui_View.resetProfile(p)
        settle()
    }

    function init() {
        resetProfiles()
    }

    function cleanup() {
        resetProfiles()
    }

    function undoKey() {
        keyClick(Qt.Key_Z, Qt.ControlModifier)
    }

    function redoKey() {
        keyClick(Qt.Key_Z, Qt.ControlModifier | Qt.ShiftModifier)
    }

    function redoKeyY() {
        keyClick(Qt.Key_Y, Qt.ControlModifier)
    }

    function select(t, slot) {
        var key = t.model.getKey[slot]
        mouseClick(key, key.width / 2, key.height / 2)
    }

    function chooseCategory(page, index) {
        var list = part(page, "_menu1")
        list.showList()
        tryVerify(function() { return list.isSelect })
        var entry = part(list, "entry" + index)
        mouseClick(entry, entry.width / 2, entry.height / 2)
        tryVerify(function() { return !list.isSelect })
    }

    function chooseFile(chooser, index) {
        mouseClick(part(chooser, "header"), 20, 10)
        tryVerify(function() { return chooser.isSelect })
        var list = part(chooser, "fileList")
        list.lvItems.positionViewAtIndex(index, ListView.Beginning)
        var entry = list.lvItems.itemAtIndex(index)
        verify(entry, "entry " + index)
        mouseClick(entry, 10, 10)
        tryVerify(function() { return !chooser.isSelect })
    }

    function keyWithDefault(model, code) {
        for (var i = 0; i < model.getKey.length; ++i) {
            if (model.getKey[i].matrix >= 0 && model.getKey[i].keyCode_Default === code)
                return model.getKey[i]
        }
        fail("no key with default code " + code)
    }

    function macroFileWithSlot(slot) {
        var names = ui_View.getMacroIniNames()
        for (var i = 0; i < names.length; ++i) {
            var name = String(names[i]).slice(0, -4)
            if (parseInt(ui_View.loadMacroIniConfig(name)[0]) === slot)
                return { name: name, index: i }
        }
        fail("no macro file for slot " + slot)
    }

    function codesOf(model) {
        var codes = []
        for (var i = 0; i < 128; ++i)
            codes.push(model.getKey[i].keyCode)
        return codes
    }

    // Two bytes per slot, low byte first.
    function matrixBytes(codes) {
        var bytes = []
        for (var i = 0; i < codes.length; ++i)
            bytes.push(codes[i] % 256, Math.floor(codes[i] / 256))
        return bytes
    }

    // `base` with the codes of `changes` (slot: code) in place.
    function codesWith(base, changes) {
        var codes = base.slice()
        for (var slot in changes)
            codes[parseInt(slot)] = changes[slot]
        return codes
    }

    // ---- the edits, each on F4 as the current key ----

    function editByDrag(t) {
        var field = part(t.page, "_menu2_0")
        var to = field.mapToItem(t.page, field.width / 2, field.height / 2)
        var dragged = keyWithDefault(t.model, 5)
        mousePress(dragged, dragged.width / 2, dragged.height / 2)
        var at = t.page.mapToItem(dragged, to.x, to.y)
        mouseMove(dragged, at.x / 2, at.y / 2, -1, Qt.LeftButton)
        mouseMove(dragged, at.x, at.y, -1, Qt.LeftButton)
        mouseRelease(dragged, at.x, at.y, Qt.LeftButton)
    }

    function editByKeyField(t) {
        part(t.page, "keyFieldChooser").forceActiveFocus()
        keyClick("b")
        keyClick(Qt.Key_Return)
    }

    function editByMedia(t) {
        chooseCategory(t.page, 1)
        chooseFile(part(t.page, "_menu2_2"), 4)
    }

    function editByMacro(t) {
        chooseCategory(t.page, 2)
        chooseFile(part(t.page, "_menu2_4"), macroFileWithSlot(macroSlot).index)
    }

    function editToNone(t) {
        var field = part(t.page, "_menu2_0")
        mouseClick(field, field.width / 2, field.height / 2)
    }

    function editByResetButton(t) {
        mouseClick(part(t.page, "_Reset_IMG"), 5, 5)
    }

    function editByAllReset(t) {
        mouseClick(part(t.scene, "allResetButton"), 5, 5)
        tryVerify(function() { return !t.scene.busy }, 3000)
    }

    // What the function area shows for F4: [category, key field usage,
    // media entry]; -1 where nothing.
    function shown(t) {
        return [part(t.page, "_menu1").getCurIndex(), part(t.page, "_menu2_0").keycodeUSB,
                part(t.page, "_menu2_2").getCurIndex()]
    }

    // preset: codes put in place before the edit (no step of the history);
    // after: the codes the edit gives; shownAfter: what the function area
    // shows for F4 after the edit ([category, usage, media entry]). Esc is
    // chosen before the undo: undo makes F4 current unless Esc's code comes
    // back too (undoCurrent, shownUndo, shownRedo: the current key and what
    // is shown after undo and redo).
    function test_eachEditUndoneAndRedone_data() {
        return [
            { tag: "drag of B onto the key field", edit: "editByDrag", preset: {},
              after: { 4: 5 }, shownBefore: [0, 61, -1], shownAfter: [0, 5, -1] },
            { tag: "B typed in the key field", edit: "editByKeyField", preset: {},
              after: { 4: 5 }, shownBefore: [0, 61, -1], shownAfter: [0, 5, -1] },
            { tag: "media MUTE", edit: "editByMedia", preset: {},
              after: { 4: 0x30E2 }, shownBefore: [0, 61, -1], shownAfter: [1, -1, 4] },
            { tag: "macro of slot 20, repeat 3", edit: "editByMacro", preset: {},
              after: { 4: 0x4314 }, shownBefore: [0, 61, -1], shownAfter: [2, -1, -1] },
            { tag: "no function (click on the key field)", edit: "editToNone", preset: {},
              after: { 4: 0 }, shownBefore: [0, 61, -1], shownAfter: [0, -1, -1] },
            { tag: "reset button", edit: "editByResetButton", preset: { 4: 5, 0: 6 },
              after: { 4: 61, 0: 6 }, shownBefore: [0, 5, -1], shownAfter: [0, 61, -1] },
            { tag: "ALL RESET", edit: "editByAllReset", preset: { 4: 5, 0: 6 },
              after: { 4: 61, 0: 41 }, shownBefore: [0, 5, -1], shownAfter: [0, 61, -1],
              undoCurrent: 0, shownUndo: [0, 6, -1], shownRedo: [0, 41, -1] }
        ]
    }

    function test_eachEditUndoneAndRedone(data) {
        var file = macroFileWithSlot(macroSlot)
        ui_View.setMacroIniConfig(file.name, [macroSlot, macroRepeat])
        var t = keyPage()
        var factory = codesOf(t.model)
        compare([factory[escSlot], factory[f4Slot]], [41, 61])
        for (var slot in data.preset)
            t.model.getKey[parseInt(slot)].keyCode = data.preset[slot]
        var before = codesWith(factory, data.preset)
        var after = codesWith(before, data.after)
        select(t, f4Slot)
        verify(!t.page.canUndo)

        this[data.edit](t)
        compare(codesOf(t.model), after, "after the edit")
        compare(shown(t), data.shownAfter, "shown after the edit")
        verify(t.page.canUndo)
        verify(!t.page.canRedo)

        select(t, escSlot) // undo shows the key whose code comes back
        t.scene.forceActiveFocus()
        undoKey()
        compare(codesOf(t.model), before, "after undo")
        compare(t.model.curKeyMatrix, data.undoCurrent === undefined ? f4Slot : data.undoCurrent)
        compare(shown(t), data.shownUndo || data.shownBefore, "shown after undo")
        verify(!t.page.canUndo)
        verify(t.page.canRedo)

        redoKey()
        compare(codesOf(t.model), after, "after Ctrl+Shift+Z")
        compare(shown(t), data.shownRedo || data.shownAfter, "shown after redo")
        undoKey()
        compare(codesOf(t.model), before, "after the second undo")
        redoKeyY()
        compare(codesOf(t.model), after, "after Ctrl+Y")
        redoKeyY()
        compare(codesOf(t.model), after, "nothing more to redo")
    }

    // One sequence worked through by hand: F4 to MUTE, Esc to B, two undos,
    // a redo, then a new edit (F4, shown as MUTE, to no function, through the
    // KEYBOARD category) that drops the redo side.
    // After each step: F4's code, Esc's code, the current key, canUndo,
    // canRedo.
    function test_sequence() {
        var t = keyPage()
        var steps = [
            { op: function() { select(t, f4Slot); editByMedia(t) }, f4: 0x30E2, esc: 41, current: f4Slot,
              canUndo: true, canRedo: false },
            { op: function() { select(t, escSlot); editByKeyField(t) }, f4: 0x30E2, esc: 5,
              current: escSlot, canUndo: true, canRedo: false },
            { op: undoKey, f4: 0x30E2, esc: 41, current: escSlot, canUndo: true, canRedo: true },
            { op: undoKey, f4: 61, esc: 41, current: f4Slot, canUndo: false, canRedo: true },
            { op: redoKey, f4: 0x30E2, esc: 41, current: f4Slot, canUndo: true, canRedo: true },
            { op: function() { chooseCategory(t.page, 0); editToNone(t) }, f4: 0, esc: 41, current: f4Slot, canUndo: true, canRedo: false },
            { op: redoKeyY, f4: 0, esc: 41, current: f4Slot, canUndo: true, canRedo: false },
            { op: undoKey, f4: 0x30E2, esc: 41, current: f4Slot, canUndo: true, canRedo: true },
            { op: undoKey, f4: 61, esc: 41, current: f4Slot, canUndo: false, canRedo: true },
            { op: undoKey, f4: 61, esc: 41, current: f4Slot, canUndo: false, canRedo: true }
        ]
        for (var i = 0; i < steps.length; ++i) {
            var s = steps[i]
            s.op()
            var where = "step " + i
            compare(t.model.getKey[f4Slot].keyCode, s.f4, where + ": F4")
            compare(t.model.getKey[escSlot].keyCode, s.esc, where + ": Esc")
            compare(t.model.curKeyMatrix, s.current, where + ": current key")
            compare(t.page.canUndo, s.canUndo, where + ": canUndo")
            compare(t.page.canRedo, s.canRedo, where + ": canRedo")
        }
    }

    // 101 edits of F4 (to codes 1 .. 101): the first (61 -> 1) is dropped,
    // so undo goes back to 1 and no further.
    function test_the101stStepDropsTheOldest() {
        var t = keyPage()
        select(t, f4Slot)
        for (var code = 1; code <= 101; ++code)
            t.page.assign(code)
        compare(t.page.undoHistory.depth, 100)
        var undos = 0
        while (t.page.undo())
            ++undos
        compare(undos, 100)
        compare(t.model.getKey[f4Slot].keyCode, 1)
    }

    // The box is a step; its undo sends the mode that comes back at once:
    // option report 02 with that mode first and the other two options as
    // the keyboard holds them (0 and 0), as a click sends it.
    function test_gamingModeUndoSendsTheMode() {
        var t = keyPage(0)
        var box = part(t.page, "_GamingMode_CHK")
        verify(!box.isSelect)
        mouseClick(box, 5, 5)
        tryVerify(function() { return keyboardProbe.keyboardMode() === 1 })
        verify(t.page.canUndo)

        keyboardProbe.clearCapture()
        t.scene.forceActiveFocus()
        undoKey()
        verify(!box.isSelect)
        verify(!part(t.page, "keyDefineMenuItem").enabled)
        tryVerify(function() { return keyboardProbe.keyboardMode() === 0 })
        compare(modeReports(), ["00 02 00 00 00 00 55 AA 00"])

        keyboardProbe.clearCapture()
        redoKeyY()
        verify(box.isSelect)
        tryVerify(function() { return keyboardProbe.keyboardMode() === 1 })
        compare(modeReports(), ["00 02 01 00 00 00 55 AA 00"])
    }

    // The option reports (02) sent, their first nine bytes.
    function modeReports() {
        settle()
        return keyboardProbe.capture().map(function(line) {
            return line.split(" ").slice(3)
        }).filter(function(bytes) {
            return bytes[0] === "00" && bytes[1] === "02"
        }).map(function(bytes) { return bytes.slice(0, 9).join(" ") })
    }

    // Apply is no step: after it, undo takes back the edit before it in the
    // page, the keyboard keeps what apply wrote until the next apply, which
    // writes the factory matrix again.
    function test_undoAfterApply() {
        var t = keyPage()
        var factoryBytes = matrixBytes(codesOf(t.model))
        compare(factoryBytes.slice(0, 2 * f4Slot + 2), [41, 0, 58, 0, 59, 0, 60, 0, 61, 0]) // Esc, F1 .. F4
        select(t, f4Slot)
        editByKeyField(t)
        compare(t.model.getKey[f4Slot].keyCode, 5)
        mouseClick(part(t.page, "_Apply_IMG"), 5, 5)
        tryVerify(function() { return !t.scene.busy }, 3000)
        settle()
        var applied = factoryBytes.slice()
        applied[2 * f4Slot] = 5
        compare(keyboardProbe.keyMatrix(0), applied)
        verify(t.page.canUndo, "the edit before apply stays a step")

        keyboardProbe.clearCapture()
        t.scene.forceActiveFocus()
        undoKey()
        compare(t.model.getKey[f4Slot].keyCode, 61)
        settle()
        compare(keyboardProbe.capture(), [], "undo writes nothing")
        compare(keyboardProbe.keyMatrix(0), applied)

        mouseClick(part(t.page, "_Apply_IMG"), 5, 5)
        tryVerify(function() { return !t.scene.busy }, 3000)
        settle()
        compare(keyboardProbe.keyMatrix(0), factoryBytes)
    }

    // Screen readers: the page (KEY) describes what the history keys would
    // take back and do again, by the key's name, ALL RESET or GAMING MODE.
    function test_descriptionNamesTheSteps() {
        var t = keyPage(0)
        compare(t.page.Accessible.role, Accessible.Pane)
        compare(t.page.Accessible.name, "KEY")
        compare(t.page.Accessible.description, "")
        mouseClick(part(t.page, "_GamingMode_CHK"), 5, 5)
        compare(t.page.Accessible.description, "Ctrl+Z GAMING MODE")
        select(t, f4Slot)
        editByMedia(t)
        compare(t.page.Accessible.description, "Ctrl+Z F4")
        t.scene.forceActiveFocus()
        undoKey()
        compare(t.page.Accessible.description, "Ctrl+Z GAMING MODE, Ctrl+Shift+Z F4")
        undoKey()
        compare(t.page.Accessible.description, "Ctrl+Shift+Z GAMING MODE")
        redoKey()
        redoKey()
        editByAllReset(t)
        compare(t.page.Accessible.description, "Ctrl+Z ALL RESET")
        part(t.scene, "pfItem").indexChanged_btn(0)
        compare(t.page.Accessible.description, "")
    }

    // Undo while the key field shows a candidate (F5, one Down from F4):
    // the candidate goes, the field shows the code undo brought back, and
    // leaving the field keeps it.
    function test_undoWhileTheKeyFieldBrowses() {
        var t = keyPage()
        select(t, f4Slot)
        editByKeyField(t) // F4 gets B, the focus stays in the field
        var field = part(t.page, "_menu2_0")
        compare(field.keycodeUSB, 5)
        keyClick(Qt.Key_Down) // after B in reading order comes N
        verify(field.isIn)
        compare(field.keycodeUSB, 17) // usage N
        undoKey()
        compare(t.model.getKey[f4Slot].keyCode, 61)
        compare(field.keycodeUSB, 61)
        verify(!field.isIn)
        keyClick(Qt.Key_Tab)
        compare(field.keycodeUSB, 61)
        compare(t.model.getKey[f4Slot].keyCode, 61)
    }

    // A profile switch reads the codes again and starts a new history; so
    // does reading the same profile again (its reset from the profile menu).
    function test_profileSwitchClearsTheHistory_data() {
        return [
            { tag: "switch to profile 2", to: 1 },
            { tag: "the active profile read again", to: 0 }
        ]
    }

    function test_profileSwitchClearsTheHistory(data) {
        var t = keyPage()
        select(t, f4Slot)
        editByKeyField(t)
        select(t, escSlot)
        editToNone(t)
        undoKey()
        verify(t.page.canUndo)
        verify(t.page.canRedo)
        compare(t.model.getKey[f4Slot].keyCode, 5)
        part(t.scene, "pfItem").indexChanged_btn(data.to)
        compare(t.model.getKey[f4Slot].keyCode, 61)
        verify(!t.page.canUndo)
        verify(!t.page.canRedo)
        t.scene.forceActiveFocus()
        undoKey()
        redoKey()
        compare(t.model.getKey[f4Slot].keyCode, 61)
        compare(t.model.getKey[escSlot].keyCode, 41)
    }
}
