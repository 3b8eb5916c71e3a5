#pragma once

/// Gives the calling thread a smaller share of the processor than the window's thread: work a
/// thread does in the background (a file checked, a picture read) then never keeps the window
/// from the processor on a busy machine, where each ran at the window's own share and a click
/// waited for a time slice behind them. Cheap enough to call at the start of every piece of work
/// a pooled thread takes.
void lowerCurrentThreadPriority();
