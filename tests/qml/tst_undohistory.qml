import QtQuick
import QtTest
import "qrc:/modules/qml/common"

// The pages' shared undo history: push/undo/redo sequences with the state
// worked out by hand after every operation.
TestCase {
    id: test
    name: "UndoHistory"

    Component {
        id: historyComponent
        UndoHistory {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // Each operation: [ "push", label, before, after ] | [ "undo" ] | [ "redo" ]
    // | [ "clear" ], then the state expected after it: what undo/redo returned
    // (`ret`, undefined for push/clear and for nothing to do), canUndo,
    // canRedo, depth, undoText, redoText.
    function step(op, ret, canUndo, canRedo, depth, undoText, redoText) {
        return { op: op, ret: ret, canUndo: canUndo, canRedo: canRedo, depth: depth,
                 undoText: undoText, redoText: redoText }
    }

    function test_sequences_data() {
        return [
            { tag: "three edits walked back and forward", steps: [
                step(["push", "a", 0, 1], undefined, true, false, 1, "a", ""),
                step(["push", "b", 1, 2], undefined, true, false, 2, "b", ""),
                step(["push", "c", 2, 3], undefined, true, false, 3, "c", ""),
                step(["undo"], 2, true, true, 3, "b", "c"),
                step(["undo"], 1, true, true, 3, "a", "b"),
                step(["undo"], 0, false, true, 3, "", "a"),
                step(["undo"], undefined, false, true, 3, "", "a"),
                step(["redo"], 1, true, true, 3, "a", "b"),
                step(["redo"], 2, true, true, 3, "b", "c"),
                step(["redo"], 3, true, false, 3, "c", ""),
                step(["redo"], undefined, true, false, 3, "c", "")
            ] },
            { tag: "a new edit drops the redo side", steps: [
                step(["push", "a", 0, 1], undefined, true, false, 1, "a", ""),
                step(["push", "b", 1, 2], undefined, true, false, 2, "b", ""),
                step(["push", "c", 2, 3], undefined, true, false, 3, "c", ""),
                step(["undo"], 2, true, true, 3, "b", "c"),
                step(["undo"], 1, true, true, 3, "a", "b"),
                step(["push", "d", 1, 7], undefined, true, false, 2, "d", ""),
                step(["redo"], undefined, true, false, 2, "d", ""),
                step(["undo"], 1, true, true, 2, "a", "d"),
                step(["undo"], 0, false, true, 2, "", "a"),
                step(["redo"], 1, true, true, 2, "a", "d"),
                step(["redo"], 7, true, false, 2, "d", "")
            ] },
            { tag: "equal before and after are not recorded", steps: [
                step(["push", "same number", 4, 4], undefined, false, false, 0, "", ""),
                step(["push", "same list", { keys: [1, 2, [3]] }, { keys: [1, 2, [3]] }],
                     undefined, false, false, 0, "", ""),
                step(["push", "keys in another order", { a: 1, b: "x" }, { b: "x", a: 1 }],
                     undefined, false, false, 0, "", ""),
                step(["push", "a", 0, 1], undefined, true, false, 1, "a", ""),
                step(["undo"], 0, false, true, 1, "", "a"),
                // an ignored push keeps the redo side
                step(["push", "same text", "t", "t"], undefined, false, true, 1, "", "a"),
                step(["redo"], 1, true, false, 1, "a", "")
            ] },
            { tag: "small differences deep inside are recorded", steps: [
                step(["push", "nested", { k: [1, { v: 2 }] }, { k: [1, { v: 3 }] }],
                     undefined, true, false, 1, "nested", ""),
                step(["push", "longer list", [1, 2], [1, 2, 0]], undefined, true, false, 2, "longer list", ""),
                step(["push", "extra key", { a: 1 }, { a: 1, b: 0 }], undefined, true, false, 3, "extra key", ""),
                step(["push", "null against zero", null, 0], undefined, true, false, 4, "null against zero", ""),
                step(["push", "list against object", [], {}], undefined, true, false, 5, "list against object", ""),
                step(["push", "text against number", "1", 1], undefined, true, false, 6, "text against number", ""),
                step(["undo"], "1", true, true, 6, "list against object", "text against number"),
                step(["undo"], [], true, true, 6, "null against zero", "list against object"),
                step(["undo"], null, true, true, 6, "extra key", "null against zero"),
                step(["undo"], { a: 1 }, true, true, 6, "longer list", "extra key"),
                step(["undo"], [1, 2], true, true, 6, "nested", "longer list"),
                step(["undo"], { k: [1, { v: 2 }] }, false, true, 6, "", "nested"),
                step(["redo"], { k: [1, { v: 3 }] }, true, true, 6, "nested", "longer list")
            ] },
            { tag: "clear empties both sides", steps: [
                step(["push", "a", 0, 1], undefined, true, false, 1, "a", ""),
                step(["push", "b", 1, 2], undefined, true, false, 2, "b", ""),
                step(["undo"], 1, true, true, 2, "a", "b"),
                step(["clear"], undefined, false, false, 0, "", ""),
                step(["undo"], undefined, false, false, 0, "", ""),
                step(["redo"], undefined, false, false, 0, "", ""),
                step(["push", "c", 5, 6], undefined, true, false, 1, "c", ""),
                step(["undo"], 5, false, true, 1, "", "c")
            ] }
        ]
    }

    function checkState(history, expected, where) {
        compare(history.canUndo, expected.canUndo, where + ": canUndo")
        compare(history.canRedo, expected.canRedo, where + ": canRedo")
        compare(history.depth, expected.depth, where + ": depth")
        compare(history.undoText, expected.undoText, where + ": undoText")
        compare(history.redoText, expected.redoText, where + ": redoText")
    }

    function run(history, op) {
        switch (op[0]) {
        case "push": return history.push(op[1], op[2], op[3])
        case "undo": return history.undo()
        case "redo": return history.redo()
        case "clear": return history.clear()
        }
        fail("unknown operation " + op[0])
    }

    function test_sequences(data) {
        var history = createTemporaryObject(historyComponent, test)
        checkState(history, step([], undefined, false, false, 0, "", ""), "new")
        for (var i = 0; i < data.steps.length; ++i) {
            var s = data.steps[i]
            var where = "step " + i + " " + JSON.stringify(s.op)
            var ret = run(history, s.op)
            if (s.ret === undefined)
                verify(ret === undefined, where + ": returned " + JSON.stringify(ret))
            else
                compare(JSON.stringify(ret), JSON.stringify(s.ret), where + ": returned")
            checkState(history, s, where)
        }
    }

    // Steps beyond the limit drop the oldest: after pushes n -> n + 1 for
    // n = 0 .. pushes - 1, the oldest step kept starts at pushes - limit.
    function test_limit_data() {
        return [
            { tag: "100 steps, the 101st drops 0 -> 1", limit: 100, pushes: 101, depth: 100, oldestBefore: 1 },
            { tag: "100 steps exactly are all kept", limit: 100, pushes: 100, depth: 100, oldestBefore: 0 },
            { tag: "limit 3 after 5 edits", limit: 3, pushes: 5, depth: 3, oldestBefore: 2 }
        ]
    }

    function test_limit(data) {
        var history = createTemporaryObject(historyComponent, test, { limit: data.limit })
        for (var n = 0; n < data.pushes; ++n)
            history.push("to " + (n + 1), n, n + 1)
        compare(history.depth, data.depth)
        compare(history.undoText, "to " + data.pushes)
        var last
        var undos = 0
        while (history.canUndo) {
            last = history.undo()
            ++undos
        }
        compare(undos, data.depth)
        compare(last, data.oldestBefore)
        compare(history.redoText, "to " + (data.oldestBefore + 1))
        verify(history.undo() === undefined)
        compare(history.depth, data.depth)
    }

    function test_defaultLimit() {
        var history = createTemporaryObject(historyComponent, test)
        compare(history.limit, 100)
    }

    // The history holds copies: changing what was pushed, or what undo and
    // redo gave back, changes nothing inside it.
    function test_deepCopies() {
        var history = createTemporaryObject(historyComponent, test)
        var before = { keys: [1, 2], colour: { r: 10 } }
        var after = { keys: [1, 9], colour: { r: 10 } }
        history.push("edit", before, after)
        before.keys[0] = 100
        before.colour.r = 200
        after.keys.push(5)

        var undone = history.undo()
        compare(JSON.stringify(undone), JSON.stringify({ keys: [1, 2], colour: { r: 10 } }))
        undone.keys[1] = 77
        undone.colour.r = 77

        var redone = history.redo()
        compare(JSON.stringify(redone), JSON.stringify({ keys: [1, 9], colour: { r: 10 } }))
        redone.keys.length = 0

        compare(JSON.stringify(history.undo()), JSON.stringify({ keys: [1, 2], colour: { r: 10 } }))
        compare(JSON.stringify(history.redo()), JSON.stringify({ keys: [1, 9], colour: { r: 10 } }))
    }

    // Pages bind their controls to canUndo/canRedo: the change is notified.
    function test_notifies() {
        var history = createTemporaryObject(historyComponent, test)
        var undoSpy = createTemporaryObject(spyComponent, test, { target: history, signalName: "canUndoChanged" })
        var redoSpy = createTemporaryObject(spyComponent, test, { target: history, signalName: "canRedoChanged" })
        history.push("a", 0, 1)
        compare(undoSpy.count, 1)
        compare(redoSpy.count, 0)
        history.undo()
        compare(undoSpy.count, 2)
        compare(redoSpy.count, 1)
        history.clear()
        compare(undoSpy.count, 2)
        compare(redoSpy.count, 2)
    }
}
