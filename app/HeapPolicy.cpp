#include "app/HeapPolicy.h"

// Any C library header tells which library this is.
#include <cstddef>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace App {

void HeapPolicy::Apply() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, OwnPagesFromBytes);
    mallopt(M_TRIM_THRESHOLD, ReturnTopFromBytes);
#endif
}

} // namespace App
