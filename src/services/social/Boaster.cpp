/*
 * Turns each result from the sharing plug-in into a log line and a raised flag. The flags are kept
 * per network: failures raise the cancel flag and completions the done flag of Facebook or
 * Twitter.
 */
#include "services/social/Boaster.h"

#include "engine/Vocabulary.h"

namespace Tarnwell::SocialAPI {
namespace {

// Takes the flag by reference, so the caller picks which one to raise; the other flags keep their
// values.
void Note(bool& flag, const std::string& news) {
    Log::Info(news);
    flag = true;
}

}  // namespace

void Boaster::facebookLoginFailed(const std::string& error) {
    Note(fbCancel, "Facebook login failed: " + error);
}

void Boaster::facebookReauthorizationFailed(const std::string& error) {
    Note(fbCancel, "facebookReauthorizationFailed : " + error);
}

void Boaster::facebookDialogFailed(const std::string& error) {
    Note(fbCancel, "facebookDialogFailed: " + error);
}

void Boaster::facebookComposerCompleted(bool didSucceed) {
    // The choice yields the flag itself, not a copy: a composer closed without success raises
    // fbCancel and leaves fbDone alone.
    Note(didSucceed ? fbDone : fbCancel, "facebookComposerCompletedEvent did succeed: " + text::FromBool(didSucceed));
}

void Boaster::facebookDialogCompletedWithUrl(const std::string& url) {
    Note(fbDone, "facebookDialogCompletedWithUrl: " + url);
}

void Boaster::facebookGraphRequestCompleted(const Value& result) {
    Note(fbDone, "facebookGraphRequestCompleted succeed: " + result.ToText());
}

void Boaster::facebookGraphRequestFailed(const std::string& error) {
    Note(fbCancel, "facebookGraphRequestFailed failed : " + error);
}

void Boaster::twitterLoginFailed(const std::string& error) {
    Note(twCancel, "twitterLoginFailed : " + error);
}

void Boaster::twitterPostFailed(const std::string& error) {
    Note(twCancel, "twitterPostFailed : " + error);
}

bool Boaster::isPermissionExist(const std::string& permission) {
    // Without a permission list the answer is false, and the list is not touched.
    return permissions && std::ranges::count(*permissions, permission) > 0;
}

}  // namespace Tarnwell::SocialAPI
