/*
 * Looks up the country in a routine on the caller's component: it sends one request, waits for it
 * and passes the reply's country to the callback, which must not be empty.
 */
#include "services/promotion/CheckIPInternet.h"

#include "data/json/JsonReader.h"
#include "device/Device.h"

namespace {

std::string CountryOf(const device::WebRequest& request) {
    // A failed request and a reply that does not parse both end as an empty text, so the callback
    // runs in either case.
    if (!request.error.empty()) return {};
    try {
        return JsonReader::Deserialize<IpLocation>(request.body).country;
    } catch (const JsonDeserializationException&) {
        return {};
    }
}

engine::Routine CoLookUp(std::function<void(const std::string&)> callback) {
    device::Device& device = device::Device::Get();
    const auto request = device.web->Get(device.config.Host("geolocation") + "/json/");
    co_await engine::Until([request] { return request->isDone; });
    callback(CountryOf(*request));
}

}  // namespace

void CheckIPInternet::CheckIPCountry(engine::Component& host, std::function<void(const std::string&)> callback) {
    host.Start(CoLookUp(std::move(callback)));
}
