// A FIFO whose reader is there and reads nothing, its pipe full: a printer
// that has stopped taking data.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

struct StalledFifo {
    std::string dir, path;
    int reader = -1;
    size_t filled = 0;       // bytes put in to fill the pipe
    size_t filling_left = 0; // of those, not read yet

    StalledFifo() {
        char t[] = "/tmp/stalled_fifo_XXXXXX";
        if (mkdtemp(t) == nullptr) return;
        dir = t;
        path = dir + "/fifo";
        if (mkfifo(path.c_str(), 0600) != 0) return;
        reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
        int filler = open(path.c_str(), O_WRONLY | O_NONBLOCK);
        std::string block(4096, 'f');
        for (ssize_t w; (w = write(filler, block.data(), block.size())) > 0;) filled += size_t(w);
        close(filler);
        filling_left = filled;
    }
    ~StalledFifo() {
        if (reader >= 0) close(reader);
        if (!path.empty()) unlink(path.c_str());
        if (!dir.empty()) rmdir(dir.c_str());
    }
    // Reads all that is in the pipe now; returns it without the filling.
    std::string drain() {
        std::string got;
        char buf[4096];
        for (ssize_t n; (n = read(reader, buf, sizeof buf)) > 0;) got.append(buf, size_t(n));
        size_t skip = std::min(filling_left, got.size());
        filling_left -= skip;
        return got.substr(skip);
    }
};
