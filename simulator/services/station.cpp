/*
 * Gives the restriction state held by the unit, the same for every restriction type, and records
 * changes of the status bar's option key.
 */
#include "platform/station.h"

#include "simulator/services/service.h"

namespace cm {

int V6TransferStation::getRestrictionState(RestrictionType) { return sim::state().restricted; }

TransferFunction *TransferFunction::instance() { return sim::single<TransferFunction>(); }
// A static object, not the caller's to delete.
V6TransferStation *TransferFunction::getTS() { return sim::single<V6TransferStation>(); }

StatusBarControl *StatusBarControl::instance() { return sim::single<StatusBarControl>(); }
void StatusBarControl::option_key_change(int option) { RECORD_CALL(option); }

} // namespace cm
