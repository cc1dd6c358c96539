// The system calls the file helpers share (file_io.cpp, file_batch.cpp).
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>

namespace qv::fileio {

// open(2), retried when a signal interrupts it.
int openRetrying(const char* path, int flags, mode_t mode = 0);
// Writes every byte; false with errno on failure.
bool writeAll(int fd, std::string_view content);
// The file a save replaces: symbolic links followed to what they name.
std::filesystem::path followLinks(std::filesystem::path path);
// Makes the folder's entries durable.
void syncFolder(const std::filesystem::path& folder);

}  // namespace qv::fileio
