// The result handlers of a sharing plug-in. Each notes that sharing was done or cancelled; nothing registers them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace Tarnwell::SocialAPI {

// Holds its state in static members, so all callers share one set of flags. They are raised and
// not lowered again: after a failure and then a success both cancel and done are true, and they
// don't tell which came last.
class Boaster {
public:
    static void facebookLoginFailed(const std::string& error);
    static void facebookReauthorizationFailed(const std::string& error);
    static void facebookDialogFailed(const std::string& error);
    static void facebookComposerCompleted(bool didSucceed);
    static void facebookDialogCompletedWithUrl(const std::string& url);
    static void facebookGraphRequestCompleted(const engine::Value& result);
    static void facebookGraphRequestFailed(const std::string& error);

    static void twitterLoginFailed(const std::string& error);
    static void twitterPostFailed(const std::string& error);
    // The successes handled here raise their flag without a log line, unlike the handlers in the
    // source file.
    static void twitterRequestSucceeded(const engine::Value& /*result*/) { twDone = true; }
    static void twitterPostSucceeded() { twDone = true; }
    static void twitterSheetCompleted(bool success) { (success ? twDone : twCancel) = true; }

    static bool isPermissionExist(const std::string& permission);
    static void buildPermissionList() {}

private:
    static inline bool fbInit = false, fbCancel = false, fbDone = false;
    static inline bool twInit = false, twCancel = false, twDone = false;
    // Unset is distinct from an empty list, though isPermissionExist answers false for both.
    static inline std::optional<std::vector<std::string>> permissions;
};

}  // namespace Tarnwell::SocialAPI
