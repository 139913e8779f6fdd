#pragma once

namespace Tarnwell {

// Passes the advertising consent on to the ad networks' bridges in the Android plug-in.
class GDPRAndroid {
public:
    static void ConsentAgree(bool isAgreed);
};

}  // namespace Tarnwell
