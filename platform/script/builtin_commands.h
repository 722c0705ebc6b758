#pragma once

#include "script_driver.h"

namespace ys {

/// frames, wait.
void addTimeCommands(ScriptDriver& driver);
/// click, tap, expect-click, answer.
void addInputCommands(ScriptDriver& driver);
/// key, pad, expect-focus.
void addKeyCommands(ScriptDriver& driver);
/// expect, expect-engine.
void addStateExpectations(ScriptDriver& driver);
/// expect-log, expect-log~, expect-sound, expect-file.
void addRecordExpectations(ScriptDriver& driver);
/// dump, screenshot.
void addOutputCommands(ScriptDriver& driver);

}  // namespace ys
