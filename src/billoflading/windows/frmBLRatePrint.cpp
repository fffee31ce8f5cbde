// The bill window's Rate, Print and Config commands. Rating a stored bill,
// printing it through the PDF form and the print settings window come with
// their own files; until then these commands do nothing.

#include "billoflading/windows/frmBL.h"

namespace tw {

void frmBL::mlblRate_Click() {}

void frmBL::mlblPrint_Click() {}

void frmBL::mlblConfig_Click() {}

}  // namespace tw
