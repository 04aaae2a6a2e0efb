#pragma once
// The report-format queue DCT::COLAFORMATOS: the printer, port, copies and
// paper of every report format file the workstation has set.
namespace admin {

// Rebuilds the queue from the workstation settings globals and swaps it in
// whole, so that a reader never sees it half built.
void LlenaColaFormatos();

}  // namespace admin
