#include "listmodelsignals.h"

#include "moc_listmodelsignals.cpp"
