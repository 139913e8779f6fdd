// The promoted games' pictures and videos: one file in the data folder for each address, downloaded once and kept.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/draw/Texture.h"
#include "engine/routine/Routine.h"

namespace Quentara::MediaCache {

// Always a plain name of a length that a file system takes, whatever the id.
std::string FileName(const std::string& fileID);

// Calls back with the file's path, unless the download fails. Only http and https addresses are fetched.
engine::Routine CoFetch(std::string url, std::string fileID, std::function<void(const std::string&)> callback);

// Calls back in the next frame; with a blank texture when the file is no PNG or JPEG.
engine::Routine CoLoadTexture(std::string path, std::function<void(std::shared_ptr<engine::Texture>)> callback);

}  // namespace Quentara::MediaCache
