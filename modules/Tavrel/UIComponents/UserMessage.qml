pragma Singleton
import QtQml

// Telling the user from QML, the same way as from C++: messages of the logging category
// "displayToUser". News shows in the status banner; a failure (something the user asked for that
// did not happen) also as an error notice kept behind the bell.
QtObject {
    readonly property LoggingCategory category: LoggingCategory { name: "displayToUser" }

    function notice(text: string) { console.info(category, text) }
    function failure(text: string) { console.warn(category, text) }
}
