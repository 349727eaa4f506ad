/*
 * Records each DAB call with its arguments and does nothing more: no state is kept and no answer
 * is sent.
 */
#include "platform/dab.h"

#include "simulator/services/service.h"

namespace dab {

Dablib *Dablib::instance() { return sim::single<Dablib>(); }

void Dablib::setAnn(int id, int on) { RECORD_CALL(id, on); }
void Dablib::dab_request_link_start() { RECORD_CALL(); }
void Dablib::dab_request_link_stop() { RECORD_CALL(); }
void Dablib::do_setNativeAudioChannel(bool on) { RECORD_CALL(on); }
void Dablib::dab_clear_program() { RECORD_CALL(); }
void Dablib::dab_reset() { RECORD_CALL(); }

} // namespace dab
