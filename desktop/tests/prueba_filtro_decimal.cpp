// The keypad hook: the keypad's decimal key types the separator the conversions accept.

#include <QKeyEvent>
#include <QLineEdit>

#include "common/lectura_numeros.hpp"
#include "desktop/filtro_decimal.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"

namespace {

class FiltroDecimal : public prueba::Escritorio {
 protected:
  void SetUp() override {
    prueba::Escritorio::SetUp();
    escritorio::desinstala_filtro_decimal();
  }
  // The hook back as the start-up leaves it.
  void TearDown() override {
    reinicia_separadores();
    escritorio::instala_filtro_decimal();
    prueba::Escritorio::TearDown();
  }
};

TEST_F(FiltroDecimal, LaTeclaDecimalDelTecladoNumericoEscribeElSeparadorAceptado) {
  struct Caso {
    char32_t separador;
    Qt::KeyboardModifiers modificadores;
    const char* esperado;
  };
  const Caso casos[] = {
      {U',', Qt::KeypadModifier, ","},  // keypad with the comma accepted: the comma
      {U'.', Qt::KeypadModifier, "."},  // the point accepted: left alone
      {U',', Qt::NoModifier, "."},      // the main keyboard's point: left alone
      {0, Qt::KeypadModifier, "."},     // separator not detected yet: left alone
  };
  escritorio::instala_filtro_decimal();
  escritorio::instala_filtro_decimal();  // a second installation changes nothing
  EXPECT_TRUE(escritorio::filtro_decimal_instalado());
  for (const Caso& c : casos) {
    SeparadorDecimal = c.separador;
    QLineEdit edit;
    for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent k(t, Qt::Key_Period, c.modificadores, QStringLiteral("."));
      QApplication::sendEvent(&edit, &k);
    }
    EXPECT_EQ(edit.text(), QString::fromLatin1(c.esperado)) << static_cast<int>(c.separador);
  }
  escritorio::desinstala_filtro_decimal();
  SeparadorDecimal = U',';
  QLineEdit edit;
  QKeyEvent k(QEvent::KeyPress, Qt::Key_Period, Qt::KeypadModifier, QStringLiteral("."));
  QApplication::sendEvent(&edit, &k);
  EXPECT_EQ(edit.text(), ".");
}

}  // namespace
