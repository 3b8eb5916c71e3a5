.pragma library

// Dotted configuration paths ("screens.layers[2].gaugeConfigs[0].xPos") as the section editors
// build them, the visibility rules of the schema hint table, list titles, and the table's texts in
// the user's language.

// A text of the hint table (a label, a list's add text, an enumeration value's label) in the
// user's language. A binding that shows it is evaluated again when the language changes.
function text(source) {
    return source ? qsTranslate("SchemaHints", source) : ""
}

function child(messagePath, name) {
    return messagePath === "" ? name : messagePath + "." + name
}

function element(listPath, index) {
    return listPath + "[" + index + "]"
}

// The message that holds the field at the path ("a.b[2].c" -> "a.b[2]").
function parent(path) {
    const at = path.lastIndexOf(".")
    return at < 0 ? "" : path.substring(0, at)
}

// The last field name of a path, without an index ("a.b[2]" -> "b").
function fieldName(path) {
    const segment = path.substring(path.lastIndexOf(".") + 1)
    const bracket = segment.indexOf("[")
    return bracket < 0 ? segment : segment.substring(0, bracket)
}

// A path relative to the message that holds `fieldPath`: each leading "../" climbs one message.
function relative(fieldPath, relativePath) {
    let base = parent(fieldPath)
    let rest = relativePath
    while (rest.indexOf("../") === 0) {
        base = parent(base)
        rest = rest.substring(3)
    }
    return child(base, rest)
}

// The index of the last element a path names ("a.b[2].c[4]" -> 4); -1 for none.
function lastIndex(path) {
    if (!path)
        return -1
    const open = path.lastIndexOf("[")
    return open < 0 || !path.endsWith("]") ? -1 : Number(path.substring(open + 1, path.length - 1))
}

function isZero(value) {
    return value === undefined || value === null || value === 0 || value === false || value === ""
}

function hex(value, digits) {
    let text = Number(value >>> 0).toString(16).toUpperCase()
    while (text.length < digits)
        text = "0" + text
    return text
}

// Finds the brace that closes the one at `open`.
function closing(text, open) {
    let depth = 0
    for (let i = open; i < text.length; ++i) {
        if (text[i] === "{")
            ++depth
        else if (text[i] === "}" && --depth === 0)
            return i
    }
    return -1
}

function splitOnce(text, separator) {
    // Splits at the first separator outside braces.
    let depth = 0
    for (let i = 0; i < text.length; ++i) {
        if (text[i] === "{")
            ++depth
        else if (text[i] === "}")
            --depth
        else if (depth === 0 && text.substr(i, separator.length) === separator)
            return [text.substring(0, i), text.substring(i + separator.length)]
    }
    return [text, undefined]
}

// A list element's title from a template of the hint table. Tokens in braces: "field",
// "field|fallback" (the fallback when the value is empty or 0; it may hold tokens itself),
// "row" and "row1" (the position from 0 and from 1), "channel:field" and "event:field" (the name
// of the channel), "hex:field" and "hex2:field" (upper-case hexadecimal digits, at least two for
// "hex2"), "named:field" (the name of the element of another list that the
// field picks), "arrow:a:b" (both channels' names joined by an arrow once both are set),
// "when:field:text" and "unless:field:text" (the text, "$" standing for the value, when the field
// is set, or not set).
// `context` gives read(field), row, the channel `catalogue` (its name(id)) and
// elementName(field, value).
function title(template, context) {
    let out = ""
    let i = 0
    while (i < template.length) {
        const open = template.indexOf("{", i)
        if (open < 0) {
            out += template.substring(i)
            break
        }
        out += template.substring(i, open)
        const close = closing(template, open)
        if (close < 0) {
            out += template.substring(open)
            break
        }
        out += token(template.substring(open + 1, close), context)
        i = close + 1
    }
    return out
}

function token(body, context) {
    const [expression, fallback] = splitOnce(body, "|")
    let text = ""
    const colon = expression.indexOf(":")
    const op = colon < 0 ? "" : expression.substring(0, colon)
    const arg = colon < 0 ? expression : expression.substring(colon + 1)
    switch (op) {
    case "channel":
    case "event": {
        const id = context.read(arg)
        text = isZero(id) ? "" : context.catalogue.name(id)
        break
    }
    case "hex":
        text = hex(context.read(arg) || 0, 1)
        break
    case "hex2":
        text = hex(context.read(arg) || 0, 2)
        break
    case "named":
        text = context.elementName(arg, context.read(arg))
        break
    case "arrow": {
        const [a, b] = arg.split(":")
        const from = context.read(a), to = context.read(b)
        if (!isZero(from) && !isZero(to))
            text = context.catalogue.name(from) + " → " + context.catalogue.name(to)
        break
    }
    case "when":
    case "unless": {
        const [field, words] = splitOnce(arg, ":")
        const value = context.read(field)
        if ((op === "when") !== isZero(value))
            text = (words || "").replace("$", value === undefined ? "" : String(value))
        break
    }
    default:
        if (expression === "row")
            text = String(context.row)
        else if (expression === "row1")
            text = String(context.row + 1)
        else {
            const value = context.read(expression)
            text = value === undefined || value === null ? "" : String(value)
            if (fallback !== undefined && isZero(value))
                text = ""
        }
    }
    if (text === "" && fallback !== undefined)
        return title(fallback, context)
    return text
}
