// Windows the main window opens over itself.

#include <QLineEdit>

#include "platform/widgets/DialogSeam.h"
#include "quotes/windows/Form3.h"
#include "quotes/windows/frmOceanDims.h"
#include "ui_Form3.h"

namespace tw {

// The density calculator writes the ocean volume. Its closing is not an
// activation of the main window: a default origin put back then would move
// the cursor through the destination box, which empties the volume just
// computed.
void Form3::lblClickHere_Click() {
    frmOceanDims calculator(m_state, *m_ui->txtOceanDensity, this);
    m_dialogs.exec(calculator);
}

}  // namespace tw
