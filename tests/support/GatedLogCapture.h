#pragma once
// GatedLogCapture: a LogCapture that also sets the app's log gate (Debugger) for as long as it lives,
// so a test that counts the app's own log lines sees the same lines in every build type. A release
// build starts with the gate closed; a test that expects a line says so by opening it here.
//
//   plimmo::test::GatedLogCapture log;                        // gate open (Debug) until it ends
//   plimmo::test::GatedLogCapture quiet(DebugMode::Release);  // gate closed: the app writes nothing
//
// Header only: Debugger's mode is an inline variable, so test programs of the engine alone never
// link the app's libraries through this file. Captures nest as LogCapture's do; the mode is restored
// in reverse order of making.

#include "core/Debugger.h"
#include "engine/base/Log.h"

namespace plimmo::test {

class GatedLogCapture : public engine::LogCapture {
public:
    explicit GatedLogCapture(DebugMode mode = DebugMode::Debug) : previous_(Debugger::debugMode) {
        Debugger::debugMode = mode;
    }
    ~GatedLogCapture() { Debugger::debugMode = previous_; }
    GatedLogCapture(const GatedLogCapture&) = delete;
    GatedLogCapture& operator=(const GatedLogCapture&) = delete;

private:
    DebugMode previous_;
};

} // namespace plimmo::test
