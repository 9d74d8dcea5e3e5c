import QtQuick
import QtTest

// Undo and redo on the macro page (see MacroPageCase for the fixture). Each
// macro file has its own history of step list edits and renames; an undo or
// redo writes the file once, as an edit does, and a file of the first
// seventeen slots is downloaded at each write, so the downloads of its slot
// count the writes. The step lists expected after every undo and redo are
// written out by hand; the file lines are read from the disk.
MacroPageCase {
    id: test
    name: "MacroUndo"

    readonly property string delay1000: "1000   [Delay]"
    readonly property string delay50: "50   [Delay]"

    // "total=N" and the [macro] section of the file as it lies on disk.
    function storedLines(name) {
        var lines = settingsProbe.read("modules/macro/" + name + ".bin").split(/\r?\n/)
        var kept = []
        var inMacro = false
        for (var i = 0; i < lines.length; ++i) {
            if (lines[i].charAt(0) === "[")
                inMacro = lines[i] === "[macro]"
            if ((inMacro || lines[i].indexOf("total=") === 0) && lines[i] !== "")
                kept.push(lines[i])
        }
        return kept
    }

    // The lines a file holding `steps` has: the count, then one numbered
    // line a step under [macro] (no section without steps), the keys in the
    // order of their text ("0", "1", "10", "100", "11", …).
    function linesOf(steps) {
        var numbered = []
        for (var i = 0; i < steps.length; ++i)
            numbered.push({ key: String(i), line: i + "=" + steps[i] })
        numbered.sort(function(a, b) { return a.key < b.key ? -1 : a.key > b.key ? 1 : 0 })
        var lines = ["total=" + steps.length]
        if (steps.length > 0)
            lines.push("[macro]")
        for (var n = 0; n < numbered.length; ++n)
            lines.push(numbered[n].line)
        return lines
    }

    // Clears the capture once the writes made so far have reached it.
    function freshCapture() {
        settle()
        keyboardProbe.clearCapture()
    }

    // The downloads of the slot since the capture was last cleared: one a
    // write of its file.
    function writesOf(slot) {
        settle()
        var packet = "cmd feature-out 00 10 00 " + ("0" + slot.toString(16).toUpperCase()).slice(-2) + " "
        return keyboardProbe.capture().filter(function(line) { return line.indexOf(packet) >= 0 }).length
    }

    // The page, the shown steps and the file agree on `steps`, the selected
    // step is `selected`, and the file was written `writes` times since the
    // last check.
    function checkState(t, name, slot, steps, selected, writes, what) {
        compare(t.page.getCurrentMacroName(), name, what + ": file")
        compare(shown(t), steps, what + ": shown")
        compare(t.steps.currentIndex, selected, what + ": selected step")
        compare(storedLines(name), linesOf(steps), what + ": file lines")
        compare(writesOf(slot), writes, what + ": writes")
        keyboardProbe.clearCapture() // writesOf has let the writes arrive
    }

    function listedNames(t) {
        var names = []
        for (var i = 0; i < t.files.mdItems.count; ++i)
            names.push(t.files.mdItems.get(i).textX)
        return names
    }

    function setDelayField(t, text) {
        var input = part(t.page, "delayInput")
        mouseClick(input, 2, input.height / 2)
        input.selectAll()
        keyClick(Qt.Key_Backspace)
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
        keyClick(Qt.Key_Return)
    }

    // One edit, as the user makes it, on the selected file.
    function edit(t, what) {
        switch (what) {
        case "record":
            click(tool(t, "img_record"))
            typeKey(t, 4)
            typeKey(t, 5)
            click(tool(t, "img_stop"))
            break
        case "add key":
            click(part(t.page, "keyboardAction"))
            keyEvent(t, true, 5)
            click(tool(t, "img_addKey"))
            break
        case "add delay":
            click(tool(t, "img_addDelay"))
            break
        case "delay edit":
            setDelayField(t, "50")
            click(tool(t, "img_addDelay"))
            break
        case "delete":
            click(tool(t, "img_SolidDelete"))
            break
        case "cut":
            click(tool(t, "img_SolidCut"))
            break
        case "copy and paste":
            click(tool(t, "img_SolidCopy"))
            clickEntry(t.steps, 0)
            click(tool(t, "img_SolidPaste"))
            break
        default:
            fail("unknown edit " + what)
        }
    }

    // ---- each edit undone and redone ----

    // "Macro. 002" (slot 1) holds `initial`; step `select` is selected (-1:
    // none) and `edit` made. Undo brings back `initial` and the selection
    // before the edit, redo `edited` and `selectedAfter`, each with one write.
    function test_editUndoneAndRedone_data() {
        return [
            { tag: "record", initial: [cDown, cUp], select: 1, edit: "record",
              label: "record", edited: [aDown, aUp, bDown, bUp], selectedAfter: -1 },
            { tag: "add key before the selected step", initial: [cDown, cUp], select: 1, edit: "add key",
              label: "add key", edited: [cDown, bDown, bUp, cUp], selectedAfter: 3 },
            { tag: "add key at the end", initial: [cDown, cUp], select: -1, edit: "add key",
              label: "add key", edited: [cDown, cUp, bDown, bUp], selectedAfter: -1 },
            { tag: "add delay", initial: [aDown, aUp], select: -1, edit: "add delay",
              label: "add delay", edited: [aDown, aUp, delay1000], selectedAfter: -1 },
            // The field's value is no step: it stays 50 through undo and redo.
            { tag: "delay edit", initial: [aDown, aUp], select: 1, edit: "delay edit",
              label: "add delay", edited: [aDown, delay50, aUp], selectedAfter: 2, delayField: "50" },
            { tag: "delete", initial: [aDown, aUp, bDown, bUp], select: 2, edit: "delete",
              label: "delete", edited: [aDown, aUp, bUp], selectedAfter: 2 },
            { tag: "delete the last step", initial: [aDown], select: 0, edit: "delete",
              label: "delete", edited: [], selectedAfter: -1 },
            { tag: "cut", initial: [aDown, aUp, bDown, bUp], select: 0, edit: "cut",
              label: "cut", edited: [aUp, bDown, bUp], selectedAfter: 0 },
            // Step 3 copied, step 0 selected, pasted before it.
            { tag: "paste", initial: [aDown, aUp, bDown, bUp], select: 3, edit: "copy and paste",
              label: "paste", edited: [bUp, aDown, aUp, bDown, bUp], selectedAfter: 1, selectedBefore: 0 }
        ]
    }

    function test_editUndoneAndRedone(data) {
        ui_View.saveMacroIni("Macro. 002", data.initial)
        var t = macroPage()
        selectFile(t, 2)
        if (data.select >= 0)
            clickEntry(t.steps, data.select)
        verify(!t.page.canUndo)
        verify(!t.page.canRedo)
        compare(t.page.undo(), false)
        freshCapture()
        edit(t, data.edit)
        // The selection the edit started from (the paste selects step 0
        // after copying step 3).
        var selectedBefore = data.selectedBefore !== undefined ? data.selectedBefore : data.select
        checkState(t, "Macro. 002", 1, data.edited, data.selectedAfter, 1, "edited")
        compare([t.page.canUndo, t.page.canRedo], [true, false])
        compare([t.page.undoText, t.page.redoText], [data.label, ""])
        compare(t.page.undo(), true)
        checkState(t, "Macro. 002", 1, data.initial, selectedBefore, 1, "undone")
        compare([t.page.canUndo, t.page.canRedo], [false, true])
        compare([t.page.undoText, t.page.redoText], ["", data.label])
        compare(t.page.undo(), false) // nothing more: no write
        checkState(t, "Macro. 002", 1, data.initial, selectedBefore, 0, "nothing to undo")
        compare(t.page.redo(), true)
        checkState(t, "Macro. 002", 1, data.edited, data.selectedAfter, 1, "redone")
        compare(t.page.redo(), false)
        checkState(t, "Macro. 002", 1, data.edited, data.selectedAfter, 0, "nothing to redo")
        compare(t.page.undo(), true)
        checkState(t, "Macro. 002", 1, data.initial, selectedBefore, 1, "undone again")
        if (data.delayField !== undefined)
            compare(part(t.page, "delayInput").text, data.delayField)
    }

    // The download after an undo holds the restored steps: add key B before
    // step 1 of C pressed and released, undone.
    function test_undoDownloadsTheRestoredSteps() {
        ui_View.saveMacroIni("Macro. 002", [cDown, cUp])
        var t = macroPage()
        selectFile(t, 2)
        clickEntry(t.steps, 1)
        edit(t, "add key")
        compare(slotBytes(1), buffer([0x01, 0x00, 0x06, 0x01, 0x05, 0x01, 0x05, 0x81, 0x06, 0x81]))
        t.page.undo()
        compare(slotBytes(1), buffer([0x01, 0x00, 0x06, 0x01, 0x06, 0x81]))
    }

    // Edits that change no step are no steps of the history.
    function test_unchangedStepsAreNoStep() {
        ui_View.saveMacroIni("Macro. 002", [aDown, aUp])
        var t = macroPage()
        selectFile(t, 2)
        clickEntry(t.steps, 0)
        click(tool(t, "img_SolidCopy"))
        click(tool(t, "img_record"))
        typeKey(t, 4)
        click(tool(t, "img_stop")) // recorded what the file held
        compare(shown(t), [aDown, aUp])
        verify(!t.page.canUndo)
    }

    // ---- sequences ----

    // Each operation of `ops` is an edit ("edit:<what>", with "select:<i>"
    // before it as needed), "undo" or "redo", and after it: the steps, the
    // selected step, the writes it made, and whether undo and redo can run.
    function op(what, steps, selected, writes, canUndo, canRedo) {
        return { what: what, steps: steps, selected: selected, writes: writes, canUndo: canUndo,
                 canRedo: canRedo }
    }

    function test_sequence_data() {
        return [
            { tag: "three edits undone and redone", initial: [aDown, aUp], ops: [
                op("edit:add delay", [aDown, aUp, delay1000], -1, 1, true, false),
                op("select:0", [aDown, aUp, delay1000], 0, 0, true, false),
                op("edit:add key", [bDown, bUp, aDown, aUp, delay1000], 2, 1, true, false),
                op("edit:delete", [bDown, bUp, aUp, delay1000], 2, 1, true, false),
                op("undo", [bDown, bUp, aDown, aUp, delay1000], 2, 1, true, true),
                op("undo", [aDown, aUp, delay1000], 0, 1, true, true),
                op("redo", [bDown, bUp, aDown, aUp, delay1000], 2, 1, true, true),
                op("undo", [aDown, aUp, delay1000], 0, 1, true, true),
                op("undo", [aDown, aUp], -1, 1, false, true),
                op("redo", [aDown, aUp, delay1000], -1, 1, true, true),
                op("redo", [bDown, bUp, aDown, aUp, delay1000], 2, 1, true, true),
                op("redo", [bDown, bUp, aUp, delay1000], 2, 1, true, false)
            ] },
            { tag: "a new edit clears redo", initial: [], ops: [
                op("edit:add delay", [delay1000], -1, 1, true, false),
                op("edit:add key", [delay1000, bDown, bUp], -1, 1, true, false),
                op("undo", [delay1000], -1, 1, true, true),
                op("select:0", [delay1000], 0, 0, true, true),
                op("edit:cut", [], -1, 1, true, false),
                op("redo", [], -1, 0, true, false),
                op("undo", [delay1000], 0, 1, true, true),
                op("undo", [], -1, 1, false, true),
                op("redo", [delay1000], -1, 1, true, true),
                op("redo", [], -1, 1, true, false)
            ] },
            { tag: "a cut pasted elsewhere, both undone", initial: [aDown, aUp, bDown, bUp], ops: [
                op("select:3", [aDown, aUp, bDown, bUp], 3, 0, false, false),
                // The list selects the step that is last now.
                op("edit:cut", [aDown, aUp, bDown], 2, 1, true, false),
                op("select:0", [aDown, aUp, bDown], 0, 0, true, false),
                op("paste", [bUp, aDown, aUp, bDown], 1, 1, true, false),
                op("undo", [aDown, aUp, bDown], 0, 1, true, true),
                op("undo", [aDown, aUp, bDown, bUp], 3, 1, false, true),
                op("redo", [aDown, aUp, bDown], 2, 1, true, true),
                op("redo", [bUp, aDown, aUp, bDown], 1, 1, true, false)
            ] },
            { tag: "recordings", initial: [cDown], ops: [
                op("edit:record", [aDown, aUp, bDown, bUp], -1, 1, true, false),
                op("edit:record", [aDown, aUp, bDown, bUp], -1, 1, true, false), // the same again
                op("select:1", [aDown, aUp, bDown, bUp], 1, 0, true, false),
                op("edit:delete", [aDown, bDown, bUp], 1, 1, true, false),
                op("undo", [aDown, aUp, bDown, bUp], 1, 1, true, true),
                op("undo", [cDown], -1, 1, false, true)
            ] }
        ]
    }

    function test_sequence(data) {
        ui_View.saveMacroIni("Macro. 002", data.initial)
        var t = macroPage()
        selectFile(t, 2)
        freshCapture()
        for (var i = 0; i < data.ops.length; ++i) {
            var o = data.ops[i]
            var what = i + " " + o.what
            if (o.what === "undo") {
                compare(t.page.undo(), o.writes > 0, what)
            } else if (o.what === "redo") {
                compare(t.page.redo(), o.writes > 0, what)
            } else if (o.what.indexOf("select:") === 0) {
                clickEntry(t.steps, parseInt(o.what.slice(7)))
            } else if (o.what === "paste") {
                click(tool(t, "img_SolidPaste"))
            } else {
                edit(t, o.what.slice(5))
            }
            checkState(t, "Macro. 002", 1, o.steps, o.selected, o.writes, what)
            compare([t.page.canUndo, t.page.canRedo], [o.canUndo, o.canRedo], what + ": can undo, can redo")
        }
    }

    // ---- at most 100 steps ----

    // "Macro. 018" (slot 17: written, never downloaded) gets 101 delays of
    // 10, 11, … 110 ms one by one: the first edit falls out of the history.
    function test_theHundredAndFirstStepDropsTheOldest() {
        var t = macroPage()
        selectFile(t, 18)
        var all = []
        for (var i = 0; i < 101; ++i) {
            part(t.page, "delayInput").text = String(10 + i)
            t.page.commitDelay(false)
            click(tool(t, "img_addDelay"))
            all.push((10 + i) + "   [Delay]")
        }
        compare(shown(t), all)
        compare(t.page.currentHistory.depth, 100)
        for (var u = 0; u < 100; ++u)
            verify(t.page.undo(), "undo " + u)
        verify(!t.page.canUndo)
        compare(t.page.undo(), false)
        compare(shown(t), ["10   [Delay]"])
        compare(storedLines("Macro. 018"), ["total=1", "[macro]", "0=10   [Delay]"])
        for (var r = 0; r < 100; ++r)
            verify(t.page.redo(), "redo " + r)
        verify(!t.page.canRedo)
        compare(shown(t), all)
        compare(storedLines("Macro. 018"), linesOf(all))
        var lines = storedLines("Macro. 018")
        compare(lines.slice(0, 6), ["total=101", "[macro]", "0=10   [Delay]", "1=11   [Delay]",
                                    "10=20   [Delay]", "100=110   [Delay]"])
    }

    // ---- one history per file ----

    function test_eachFileHasItsHistory() {
        ui_View.saveMacroIni("Macro. 002", [aDown])
        ui_View.saveMacroIni("Macro. 003", [bDown])
        var t = macroPage()
        selectFile(t, 2)
        edit(t, "add delay")
        selectFile(t, 3)
        verify(!t.page.canUndo)
        clickEntry(t.steps, 0)
        edit(t, "delete")
        compare(shown(t), [])
        freshCapture()
        verify(t.page.undo())
        checkState(t, "Macro. 003", 2, [bDown], 0, 1, "file 3 undone")
        compare(storedLines("Macro. 002"), linesOf([aDown, delay1000]))
        compare(writesOf(1), 0)
        // Back to file 2: its history is there; file 3's redo is kept.
        selectFile(t, 2)
        compare([t.page.canUndo, t.page.canRedo], [true, false])
        verify(t.page.undo())
        checkState(t, "Macro. 002", 1, [aDown], -1, 1, "file 2 undone")
        compare(writesOf(2), 0)
        compare(storedLines("Macro. 003"), linesOf([bDown]))
        selectFile(t, 3)
        compare([t.page.canUndo, t.page.canRedo], [false, true])
        // Deselected: nothing to undo.
        clickEntry(t.files, 2)
        compare(t.page.getCurrentMacroName(), undefined)
        compare([t.page.canUndo, t.page.canRedo], [false, false])
        compare(t.page.redo(), false)
        compare(storedLines("Macro. 003"), linesOf([bDown]))
    }

    // ---- renames ----

    function renameByMenu(t, index, newName) {
        chooseFromMenu(t, index, 2)
        keyClick(Qt.Key_Backspace)
        for (var i = 0; i < newName.length; ++i)
            keyClick(newName[i])
        keyClick(Qt.Key_Return)
    }

    // "Macro. 008" (slot 7) gets a delay, is renamed "Fire" and loses its
    // first step; undo takes each back, the rename by renaming the file (no
    // write), redo does it again. The history follows the file.
    function test_renameUndoneAndRedone() {
        ui_View.saveMacroIni("Macro. 008", [aDown, aUp])
        var t = macroPage()
        selectFile(t, 8)
        edit(t, "add delay")
        renameByMenu(t, 7, "Fire")
        compare(t.page.getCurrentMacroName(), "Fire")
        compare(t.page.undoText, "rename")
        clickEntry(t.steps, 0)
        edit(t, "delete")
        freshCapture()
        var renamed = listedNames(t)
        compare(renamed[0], "Fire") // sorted first
        verify(t.page.undo())
        checkState(t, "Fire", 7, [aDown, aUp, delay1000], 0, 1, "delete undone")
        verify(t.page.undo())
        checkState(t, "Macro. 008", 7, [aDown, aUp, delay1000], 0, 0, "rename undone")
        var names = listedNames(t)
        compare(names.indexOf("Fire"), -1)
        compare(names[7], "Macro. 008")
        compare(names, t.page.macroNames())
        compare(t.files.currentIndex, 7)
        compare(parseInt(ui_View.loadMacroIniConfig("Macro. 008")[0]), 7)
        verify(t.page.undo())
        checkState(t, "Macro. 008", 7, [aDown, aUp], -1, 1, "delay undone")
        verify(!t.page.canUndo)
        verify(t.page.redo())
        checkState(t, "Macro. 008", 7, [aDown, aUp, delay1000], -1, 1, "delay redone")
        verify(t.page.redo())
        checkState(t, "Fire", 7, [aDown, aUp, delay1000], -1, 0, "rename redone")
        compare(listedNames(t), renamed)
        verify(t.page.redo())
        checkState(t, "Fire", 7, [aUp, delay1000], 0, 1, "delete redone")
        verify(!t.page.canRedo)
    }

    // Undoing a rename whose old name another file took meanwhile fails: the
    // file keeps its name and steps, the step stays to be undone, and once
    // the name is free again the undo goes through.
    function test_renameUndoWhenTheOldNameIsTaken() {
        ui_View.saveMacroIni("Macro. 008", [aDown, aUp])
        ui_View.saveMacroIni("Macro. 009", [bDown])
        var t = macroPage()
        selectFile(t, 8)
        renameByMenu(t, 7, "Fire")
        compare(t.page.getCurrentMacroName(), "Fire")
        renameByMenu(t, 8, "Macro. 008") // "Macro. 009", still at 8 after "Fire" went first
        var before = dialogProbe.tree(".")
        var names = listedNames(t)
        freshCapture()
        compare(t.page.undo(), false)
        compare(t.page.getCurrentMacroName(), "Fire")
        compare(shown(t), [aDown, aUp])
        compare(listedNames(t), names)
        compare(dialogProbe.tree("."), before)
        compare(keyboardProbe.macroFile("Fire"), [aDown, aUp])
        compare(keyboardProbe.macroFile("Macro. 008"), [bDown])
        compare(writesOf(7), 0)
        compare([t.page.canUndo, t.page.canRedo], [true, false])
        // The other file given its name back frees "Macro. 008".
        renameByMenu(t, 8, "Macro. 009")
        compare(t.page.getCurrentMacroName(), "Fire")
        verify(t.page.undo())
        compare(t.page.getCurrentMacroName(), "Macro. 008")
        compare(shown(t), [aDown, aUp])
        compare(keyboardProbe.macroFile("Macro. 008"), [aDown, aUp])
        compare(keyboardProbe.macroFile("Macro. 009"), [bDown])
        compare([t.page.canUndo, t.page.canRedo], [false, true])
    }

    // A file renamed without being selected carries its history along too.
    function test_renameOfAnotherFile() {
        ui_View.saveMacroIni("Macro. 011", [cDown])
        var t = macroPage()
        selectFile(t, 11)
        edit(t, "add delay")
        selectFile(t, 2)
        renameByMenu(t, 10, "a") // "Macro. 011", sorted first once renamed
        compare(t.page.getCurrentMacroName(), "Macro. 002")
        verify(!t.page.canUndo)
        clickEntry(t.files, 0)
        compare(t.page.getCurrentMacroName(), "a")
        compare(shown(t), [cDown, delay1000])
        compare(t.page.undoText, "rename")
        verify(t.page.undo())
        compare(t.page.getCurrentMacroName(), "Macro. 011")
        compare(t.files.currentIndex, 10)
        verify(t.page.undo())
        compare(shown(t), [cDown])
        compare(keyboardProbe.macroFile("Macro. 011"), [cDown])
    }

    // ---- what clears a history ----

    function test_historyCleared_data() {
        return [
            { tag: "import into the selected file", how: "import", target: 2, cleared: true },
            { tag: "import into another file", how: "import", target: 3, cleared: false },
            { tag: "the file changed elsewhere, read again", how: "changed", cleared: true },
            { tag: "the file read again unchanged", how: "reread", cleared: false },
            { tag: "the file deleted", how: "delete", cleared: true }
        ]
    }

    // "Macro. 002" gets a delay, then the history is cleared or kept.
    function test_historyCleared(data) {
        var imported = dialogProbe.writeText("fire.mc", "[config]\nindex=1\ntotal=1\nrepeat=1\n[macro]\n"
                                             + "0=" + cDown + "\n")
        ui_View.saveMacroIni("Macro. 002", [aDown])
        ui_View.saveMacroIni("Macro. 003", [bDown])
        var t = macroPage()
        selectFile(t, 2)
        edit(t, "add delay")
        verify(t.page.canUndo)
        var expected = [aDown, delay1000]
        switch (data.how) {
        case "import":
            dialogProbe.answer(imported)
            chooseFromMenu(t, data.target - 1, 0)
            if (data.target === 2)
                expected = [cDown]
            break
        case "changed":
            ui_View.saveMacroIni("Macro. 002", [bDown])
            selectFile(t, 3)
            selectFile(t, 2)
            expected = [bDown]
            break
        case "reread":
            selectFile(t, 3)
            selectFile(t, 2)
            break
        case "delete":
            clickEntry(t.files, 1) // deselected
            verify(ui_View.deleteMacroIni("Macro. 002"))
            t.page.refreshMacroFiles()
            compare(ui_View.createMacroIni(), "Macro. 002")
            t.page.refreshMacroFiles()
            selectFile(t, 2)
            expected = []
            break
        }
        compare(shown(t), expected)
        compare(t.page.canUndo, !data.cleared)
        freshCapture()
        compare(t.page.undo(), !data.cleared)
        compare(shown(t), data.cleared ? expected : [aDown])
        compare(keyboardProbe.macroFile("Macro. 002"), data.cleared ? expected : [aDown])
        compare(writesOf(1), data.cleared ? 0 : 1)
    }

    // ---- the window's shortcuts ----

    // "Macro. 002" holds A pressed; a delay is added, then the control named
    // `focus` takes the focus and the keys are typed.
    function test_shortcuts_data() {
        var one = [aDown], two = [aDown, delay1000]
        return [
            { tag: "Ctrl+Z on the step list", focus: "fl_MacroActions", keys: ["Ctrl+Z"], steps: one },
            { tag: "Ctrl+Z, Ctrl+Y", focus: "fl_MacroActions", keys: ["Ctrl+Z", "Ctrl+Y"], steps: two },
            { tag: "Ctrl+Z, Ctrl+Shift+Z", focus: "fl_MacroActions", keys: ["Ctrl+Z", "Ctrl+Shift+Z"],
              steps: two },
            { tag: "Ctrl+Z on the file list", focus: "fl_MacroFile", keys: ["Ctrl+Z"], steps: one },
            { tag: "Ctrl+Z on the add-delay button", focus: "img_addDelay", keys: ["Ctrl+Z"], steps: one },
            // There the keys edit the text.
            { tag: "Ctrl+Z in the delay field", focus: "delayInput", keys: ["Ctrl+Z"], steps: two },
            { tag: "Ctrl+Z while the key field listens", focus: "keyboardAction", listen: true,
              keys: ["Ctrl+Z"], steps: two }
        ]
    }

    function test_shortcuts(data) {
        ui_View.saveMacroIni("Macro. 002", [aDown])
        var t = macroPage()
        selectFile(t, 2)
        edit(t, "add delay")
        var control = part(t.page, data.focus)
        control.forceActiveFocus()
        verify(control.activeFocus)
        if (data.listen) {
            keyClick(Qt.Key_Return)
            verify(t.page.capturingKeys)
        }
        for (var i = 0; i < data.keys.length; ++i) {
            var parts = data.keys[i].split("+")
            var modifiers = Qt.ControlModifier | (parts.length === 3 ? Qt.ShiftModifier : Qt.NoModifier)
            keyClick(parts[parts.length - 1] === "Z" ? Qt.Key_Z : Qt.Key_Y, modifiers)
        }
        compare(shown(t), data.steps)
        compare(keyboardProbe.macroFile("Macro. 002"), data.steps)
    }

    // ---- when undo does nothing ----

    function test_noUndoWhileRecording() {
        ui_View.saveMacroIni("Macro. 002", [aDown])
        var t = macroPage()
        selectFile(t, 2)
        edit(t, "add delay")
        click(tool(t, "img_record"))
        typeKey(t, 5)
        compare([t.page.canUndo, t.page.canRedo], [false, false])
        freshCapture()
        compare(t.page.undo(), false)
        compare(shown(t), [bDown, bUp])
        compare(writesOf(1), 0)
        click(tool(t, "img_stop"))
        verify(t.page.undo())
        compare(shown(t), [aDown, delay1000])
        compare(keyboardProbe.macroFile("Macro. 002"), [aDown, delay1000])
    }

    // An undo whose write fails (the file taken away behind the page)
    // changes nothing shown and keeps its step; with the file back it goes
    // through.
    function test_failedUndoWriteKeepsEverything() {
        ui_View.saveMacroIni("Macro. 010", [aDown, aUp]) // slot 9
        var t = macroPage()
        selectFile(t, 10)
        edit(t, "add delay")
        ui_View.renameMacroIniFile("Macro. 010", "Away for now")
        freshCapture()
        compare(t.page.undo(), false)
        compare(shown(t), [aDown, aUp, delay1000])
        compare([t.page.canUndo, t.page.canRedo], [true, false])
        compare(writesOf(9), 0)
        ui_View.renameMacroIniFile("Away for now", "Macro. 010")
        verify(t.page.undo())
        checkState(t, "Macro. 010", 9, [aDown, aUp], -1, 1, "undone with the file back")
    }
}
