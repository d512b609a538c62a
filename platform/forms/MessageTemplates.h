// The one list of the English message templates that the table engine, the
// registry, the text layer, the form layer and the catalogue's folder build
// their messages from, for the translation of messages that reach a window.
#pragma once

#include <vector>

// The context of the templates in the translation files.
inline constexpr const char* kMessageContext = "Message";

// Each template is a message or a part of one, "%1".."%9" standing for the
// parts it is filled with.
const std::vector<const char*>& MessageTemplates();
