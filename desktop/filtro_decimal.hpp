#pragma once
// The application's keypad hook: while the decimal separator that number conversion accepts
// (common's SeparadorDecimal) is known and is not ".", a press or release of the numeric keypad's
// decimal key becomes the comma key, so that the keypad types the separator the conversions
// accept. With "." (or before the separator has been detected) keys are left alone.

class QKeyEvent;

namespace escritorio {

// Installs the hook on the application (once; installing again changes nothing). A
// QApplication must exist.
void instala_filtro_decimal();
void desinstala_filtro_decimal();
bool filtro_decimal_instalado();

// True when the hook changes this key event (the keypad's decimal key, with a separator other
// than "." in force).
bool es_tecla_decimal_a_cambiar(const QKeyEvent& evento);

}  // namespace escritorio
