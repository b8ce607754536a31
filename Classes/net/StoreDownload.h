#pragma once

#include "Prelude.h"
#include "data/WritablePath.h"
#include "engine/services/Http.h"

#include <string>

namespace pomo {

/// Writes a successful answer's body to `fileName` in the writable path. False, with any earlier file left as it was,
/// when the request or the write failed.
inline bool storeDownload(const HttpResponse& response, const std::string& fileName)
{
    if (response.succeeded())
        return files().write(writable(fileName), response.body);
    // The name may hold an account id, so it stays out of the log.
    logDebug("picture download failed: status {} {}", response.status, response.error);
    return false;
}

} // namespace pomo
