import QtQuick
import QtQuick.Controls
import QtTest
import ColorPicker
import Tavrel.UIComponents

Item {
    id: scene
    width: 640
    height: 720

    Component {
        id: pickerComponent
        TvColorPicker {}
    }

    TestCase {
        name: "ColorPickerDialog"
        when: windowShown

        property var picker

        function find(item, name) {
            if (!item)
                return null
            if (item.objectName === name)
                return item
            const lists = [item.children, item.contentChildren, item.data]
            for (const list of lists) {
                if (!list)
                    continue
                for (let i = 0; i < list.length; ++i) {
                    const found = find(list[i], name)
                    if (found)
                        return found
                }
            }
            return item.contentItem && item.contentItem !== item ? find(item.contentItem, name) : null
        }

        function valueField(slidersName, row) {
            const sliders = find(picker.contentItem, slidersName)
            verify(sliders)
            const fields = []
            const collect = (item) => {
                if (item.objectName === "valueField")
                    fields.push(item)
                for (let i = 0; i < item.children.length; ++i)
                    collect(item.children[i])
            }
            collect(sliders)
            compare(fields.length, 4)
            return fields[row]
        }

        function init() {
            Qt.uiLanguage = ""
            ColorHistoryModel.clear()
            picker = createTemporaryObject(pickerComponent, scene)
            verify(picker)
            picker.color = "#336699"
            picker.open()
            tryCompare(picker, "opened", true)
        }

        function typeInto(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            for (const c of text)
                keyClick(c)
        }

        function test_hexFieldShowsTheNameInUpperCase() {
            const hex = find(picker.contentItem, "hexField")
            verify(hex)
            compare(hex.text, "336699")
            picker.color = "#abcdef"
            compare(hex.text, "ABCDEF")
        }

        function test_hexFieldTakesSixOrEightDigits() {
            const hex = find(picker.contentItem, "hexField")
            typeInto(hex, "80ff8000")
            keyClick(Qt.Key_Return)
            fuzzyCompare(picker.color.a, 128 / 255, 0.0001)
            fuzzyCompare(picker.color.r, 1, 0.0001)
            fuzzyCompare(picker.color.g, 128 / 255, 0.0001)
            compare(hex.text, "80FF8000")

            typeInto(hex, "00ff7f")
            keyClick(Qt.Key_Enter)
            verify(Qt.colorEqual(picker.color, "#00ff7f"))
            compare(hex.text, "00FF7F")

            // Letters that are no digits never get in; a short name is not taken.
            typeInto(hex, "12zz")
            compare(hex.text, "12")
            keyClick(Qt.Key_Return)
            verify(Qt.colorEqual(picker.color, "#00ff7f"))
        }

        function test_wheelFollowsTheBackendAndBack() {
            const wheel = find(picker.contentItem, "wheel")
            verify(wheel)
            verify(Qt.colorEqual(wheel.color, "#336699"))
            picker.color = "#ff0000"
            verify(Qt.colorEqual(wheel.color, "#ff0000"))
            wheel.setHue(1 / 3)
            compare(picker.color.g, 1)
            compare(picker.color.r, 0)
        }

        function test_plusAndMinusStepTheField_data() {
            return [
                { tag: "plus", key: Qt.Key_Plus, modifiers: Qt.NoModifier, start: 0.5, result: "0.600" },
                { tag: "shift plus", key: Qt.Key_Plus, modifiers: Qt.ShiftModifier, start: 0.95, result: "0.960" },
                { tag: "ctrl shift minus", key: Qt.Key_Minus, modifiers: Qt.ControlModifier | Qt.ShiftModifier, start: 0.5, result: "0.499" },
                { tag: "plus at the top", key: Qt.Key_Plus, modifiers: Qt.NoModifier, start: 1, result: "1.000" },
                { tag: "minus at the bottom", key: Qt.Key_Minus, modifiers: Qt.ShiftModifier, start: 0.005, result: "0.000" },
            ]
        }

        function test_plusAndMinusStepTheField(data) {
            picker.color = Qt.rgba(data.start, 0.2, 0.2, 1)
            const red = valueField("rgbSliders", 0)
            compare(red.text, data.start.toFixed(3))
            red.forceActiveFocus()
            keyClick(data.key, data.modifiers)
            compare(red.text, data.result)
            compare(picker.color.r.toFixed(3), data.result)
            compare(picker.color.g.toFixed(3), "0.200")
        }

        function test_enterTakesAcceptableInputOnly() {
            const rgb = find(picker.contentItem, "rgbSliders")
            const finished = createTemporaryObject(signalSpyComponent, this,
                                                   { target: rgb, signalName: "editFinished" })
            const alpha = valueField("rgbSliders", 3)
            typeInto(alpha, "0.25")
            keyClick(Qt.Key_Return)
            compare(picker.color.a.toFixed(3), "0.250")
            compare(alpha.text, "0.250")
            compare(finished.count, 1)

            // Out of range is kept out of the colour; the field shows the value again.
            typeInto(alpha, "1.5")
            compare(alpha.acceptableInput, false)
            keyClick(Qt.Key_Return)
            compare(picker.color.a.toFixed(3), "0.250")
            compare(alpha.text, "0.250")
            compare(finished.count, 1)
        }

        // A number typed is taken with Enter or as the field is left with Tab; one outside 0 to 1
        // is refused either way, the colour kept, and the field's note says so in the words of
        // every number field.
        function test_typedNumberTakenOrRefusedWithANote_data() {
            return [
                { tag: "within, Enter", typed: "0.25", key: Qt.Key_Return, alpha: "0.250", note: "" },
                { tag: "within, Tab", typed: "0.25", key: Qt.Key_Tab, alpha: "0.250", note: "" },
                { tag: "above, Enter", typed: "1.5", key: Qt.Key_Return, alpha: "0.600",
                  note: "Refused 1.5, kept 0.600: A must be 0 to 1" },
                { tag: "above, Tab", typed: "1.5", key: Qt.Key_Tab, alpha: "0.600",
                  note: "Refused 1.5, kept 0.600: A must be 0 to 1" },
            ]
        }

        function test_typedNumberTakenOrRefusedWithANote(data) {
            picker.color = Qt.rgba(0.2, 0.4, 0.6, 0.6)
            const alpha = valueField("rgbSliders", 3)
            const note = find(alpha, "configNote")
            verify(note)
            typeInto(alpha, data.typed)
            keyClick(data.key)
            compare(picker.color.a.toFixed(3), data.alpha)
            compare(alpha.text, data.alpha)
            compare(note.text, data.note)
            compare(note.visible, data.note !== "")
            // The next number typed ends the note.
            typeInto(alpha, "0.5")
            compare(note.visible, false)
        }

        // A minus where the number starts is its sign, in every row of both tabs: the number
        // typed, below 0, is refused with the note, the colour kept.
        function test_minusStartsANegativeNumber_data() {
            const rows = []
            const names = { rgbSliders: ["R", "G", "B", "A"], hsvSliders: ["H", "S", "V", "A"] }
            for (const sliders of ["rgbSliders", "hsvSliders"]) {
                for (let row = 0; row < 4; ++row)
                    rows.push({ tag: sliders + " " + names[sliders][row], sliders: sliders, row: row,
                                label: names[sliders][row] })
            }
            return rows
        }

        function test_minusStartsANegativeNumber(data) {
            find(picker.contentItem, "modeTabs").currentIndex = data.sliders === "hsvSliders" ? 1 : 0
            picker.color = Qt.rgba(0.2, 0.4, 0.6, 0.6)
            const colour = picker.color
            const field = valueField(data.sliders, data.row)
            const note = find(field, "configNote")
            const shown = field.text
            typeInto(field, "-0.5")
            compare(field.text, "-0.5")
            verify(Qt.colorEqual(picker.color, colour))
            keyClick(Qt.Key_Return)
            verify(Qt.colorEqual(picker.color, colour))
            compare(field.text, shown)
            compare(note.text, "Refused -0.5, kept " + shown + ": " + data.label + " must be 0 to 1")
        }

        // A key no number holds is refused as it is typed, with a note that says why, the text
        // left as it was; an exponent, and the decimal separator of the window's language, are
        // taken.
        function test_typedKeysTakenOrRefused_data() {
            return [
                { tag: "a letter", typed: "x", text: "0.600", alpha: "0.600",
                  note: "Refused x, kept 0.600: A is a number: digits, a sign, \".\" and an exponent (e)" },
                { tag: "a comma in English", typed: "0,", text: "0", alpha: "0.000",
                  note: "Refused 0,, kept 0: A is a number: digits, a sign, \".\" and an exponent (e)" },
                { tag: "a fourth place", typed: "0.1234", text: "0.123", alpha: "0.123",
                  note: "Refused 0.1234, kept 0.123: A has at most 3 decimal places" },
                { tag: "an exponent", typed: "5e-1", text: "5e-1", alpha: "0.500", note: "" },
                { tag: "a comma in German", language: "de", typed: "0,25", text: "0,25", alpha: "0.250",
                  note: "" },
                { tag: "a point in German", language: "de", typed: "0.75", text: "0.75", alpha: "0.750",
                  note: "" },
                { tag: "a letter in German", language: "de", typed: "x", text: "0.600", alpha: "0.600",
                  note: "Refused x, kept 0.600: A is a number: digits, a sign, \".\" \",\" and an exponent (e)" },
            ]
        }

        function test_typedKeysTakenOrRefused(data) {
            Qt.uiLanguage = data.language || ""
            picker.color = Qt.rgba(0.2, 0.4, 0.6, 0.6)
            const alpha = valueField("rgbSliders", 3)
            const note = find(alpha, "configNote")
            typeInto(alpha, data.typed)
            compare(alpha.text, data.text)
            compare(note.text, data.note)
            compare(note.visible, data.note !== "")
            keyClick(Qt.Key_Return)
            compare(picker.color.a.toFixed(3), data.alpha)
            Qt.uiLanguage = ""
        }

        function test_hsvRowsWriteTheColour() {
            find(picker.contentItem, "modeTabs").currentIndex = 1
            picker.color = Qt.hsva(0.5, 1, 1, 1)
            const value = valueField("hsvSliders", 2)
            compare(value.text, "1.000")
            typeInto(value, "0.5")
            keyClick(Qt.Key_Return)
            compare(picker.color.hsvValue.toFixed(2), "0.50")
            compare(picker.color.hsvHue.toFixed(2), "0.50")
        }

        function test_okKeepsTheColourInTheHistory() {
            picker.color = "#102030"
            picker.accept()
            compare(ColorHistoryModel.rowCount(), 1)

            // The colour already first is not added again.
            const again = createTemporaryObject(pickerComponent, scene)
            again.color = "#102030"
            again.open()
            again.accept()
            compare(ColorHistoryModel.rowCount(), 1)
        }

        function test_cancelAndEscapeLeaveTheHistory() {
            picker.color = "#405060"
            picker.reject()
            compare(ColorHistoryModel.rowCount(), 0)

            const again = createTemporaryObject(pickerComponent, scene)
            again.open()
            tryCompare(again, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(again, "visible", false)
            compare(ColorHistoryModel.rowCount(), 0)
        }

        function test_droppedColourBecomesCurrent_data() {
            return [
                { tag: "our own drag: the name as text", text: "#80112233", hasColor: false, taken: true, result: "#80112233" },
                { tag: "another program's colour", text: "", hasColor: true, taken: true, result: "#445566" },
                { tag: "nothing that names a colour", text: "", hasColor: false, taken: false, result: "#336699" },
            ]
        }

        function test_droppedColourBecomesCurrent(data) {
            const sampler = find(picker.contentItem, "sampler")
            verify(sampler)
            const drop = {
                hasColor: data.hasColor,
                colorData: "#445566",
                getDataAsString: (format) => format === "application/x-color" ? data.text : ""
            }
            compare(sampler.takeDroppedColor(drop), data.taken)
            verify(Qt.colorEqual(picker.color, data.result))
        }

        function test_historySwatchSetsTheColour() {
            ColorHistoryModel.append("#aa0000")
            ColorHistoryModel.append("#00bb00")
            const history = find(picker.contentItem, "history")
            verify(history)
            waitForRendering(history)
            // The newest swatch comes first.
            mouseClick(history, 14, 14)
            verify(Qt.colorEqual(picker.color, "#00bb00"))
            mouseClick(history, 28 + 2 + 14, 14)
            verify(Qt.colorEqual(picker.color, "#aa0000"))
        }
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }
}
