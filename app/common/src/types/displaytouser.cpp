/*
 * Holds the one definition of the logging category that the header declares.
 */
#include "displaytouser.h"

Q_LOGGING_CATEGORY(displayToUser, "displayToUser")
