#pragma once

/// The process's own memory.
namespace ebrin::Memory {

/// From now on a block of a mebibyte or more goes back to the system as soon as it is freed. By default the heap
/// starts keeping blocks that large once it has seen one freed, and the pictures decoded for the graphics device are.
void ReturnLargeBlocksWhenFreed();

/// From now on the threads other than the first allocate from one heap between them. Each would otherwise get a heap
/// of its own, which keeps what it held once the thread is gone, and pictures are decoded on short-lived threads.
void ShareOneHeapAmongWorkers();

/// Gives the system back what the heap holds free, such as what a finished load built and dropped. It takes a few
/// milliseconds, so call it between loads rather than every frame.
void ReturnFreed();

}  // namespace ebrin::Memory
