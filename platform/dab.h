#pragma once

namespace dab {

/// The DAB tuner. No call has a result.
class Dablib
{
public:
    static Dablib *instance();

    /// Switches an announcement type (1 to 11) or their master switch (0).
    void setAnn(int id, int on);
    void dab_request_link_start();
    void dab_request_link_stop();
    void do_setNativeAudioChannel(bool on);

    void dab_clear_program();
    void dab_reset();
};

} // namespace dab
