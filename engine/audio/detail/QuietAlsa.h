#pragma once
// While alive, ALSA's own error printing is turned off, so that probing for a sound card that is not
// there does not spill ALSA's lines onto standard error; the device reports the outcome in one line.
// Acts only when OpenAL already loaded ALSA; restores ALSA's default printer when it ends.

namespace engine::detail {

class QuietAlsa {
public:
    QuietAlsa();
    ~QuietAlsa();
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    void* library_ = nullptr;
};

} // namespace engine::detail
