#pragma once

#include "framework/scene/Paginator.h"

#include <vector>

namespace Game::Utils {

class PaginatorExtension {
public:
    PaginatorExtension() = delete;

    // Pools every row in use, for a window that closes its list. The list of
    // rows in use is left as it is, so the paginator is spent: a window that
    // shows the list again builds a new one, whose constructor pools all the
    // rows of the content object again.
    template <class M, class V> static void Dispose(Paginator<M, V>& paginator) {
        for (V* view : paginator.Views()) {
            paginator.Dispose(*view);
        }
    }
};

} // namespace Game::Utils
