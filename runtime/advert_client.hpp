#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/clip.hpp"

namespace lk {

/// Stands in for a games portal's advert client: takes its settings and requests, shows nothing, contacts nobody.
struct AdvertClient {
    enum class Signal { closed, started, received, siteNotAllowed, runningLocally, interfaceNotLoaded };

    std::string gameId;
    std::string userId;
    std::weak_ptr<Clip> root;
    bool debug = false;
    std::map<Signal, std::function<void()>> handlers;
    std::vector<std::string> requests;

    void requestBanner(std::string key) { requests.push_back(std::move(key)); }
};

}  // namespace lk
