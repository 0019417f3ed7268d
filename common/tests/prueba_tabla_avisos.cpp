/*
 * Checks the limits of fixed and variable-length tables, then the notice service and the stop and
 * I/O exceptions. Bad accesses run inside a helper that turns the thrown ErrorRango into its text,
 * so the exact index and limits are compared. The notice test works on a shared record, so it
 * restores the default service and empties the record before counting anything.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "common/tabla.hpp"

namespace {

// An access that throws nothing yields an empty text, which fails the comparison; other exception
// types pass through.
std::string mensaje_rango_tabla(auto&& accion) {
  try {
    accion();
  } catch (const ErrorRango& e) {
    return e.what();
  }
  return "";
}

class AvisosPropios : public ServicioAvisos {
 public:
  void mensaje(const std::string& t) override { recibidos += "M:" + t + ";"; }
  void error_ok(const std::string& t) override { recibidos += "E:" + t + ";"; }
  std::string recibidos;
};

}  // namespace

TEST(PruebaTabla, IndicesFueraDeLimites) {
  TablaFija<int, 1, 3> t(7);
  t[1] = 1;
  t[3] = 3;
  EXPECT_EQ(t[2], 7);
  EXPECT_EQ(mensaje_rango_tabla([&] { t[0] = 9; }), "Índice 0 fuera de los límites 1..3");
  EXPECT_EQ(mensaje_rango_tabla([&] { (void)t[4]; }), "Índice 4 fuera de los límites 1..3");
  const TablaFija<double, -2, 2> c;
  EXPECT_EQ(c[-2], 0.0);
  EXPECT_EQ(mensaje_rango_tabla([&] { (void)c[-3]; }), "Índice -3 fuera de los límites -2..2");

  TReales r;
  // Before any length is set the limits are 0..-1, so even index 0 is rejected.
  EXPECT_EQ(mensaje_rango_tabla([&] { r[0] = 1; }), "Índice 0 fuera de los límites 0..-1");
  r.fija_longitud(2);
  r[1] = 2.5;
  EXPECT_EQ(r.longitud(), 2);
  EXPECT_EQ(mensaje_rango_tabla([&] { (void)r[2]; }), "Índice 2 fuera de los límites 0..1");
  // A negative length empties the table instead of failing.
  r.fija_longitud(-1);
  EXPECT_EQ(r.longitud(), 0);
}

TEST(PruebaAvisos, RegistroServicioYDetencion) {
  instala_servicio_avisos(nullptr);
  avisos_registrados().limpia();
  muestra_mensaje("uno");
  muestra_error_ok("dos");
  procesa_mensajes_pendientes();
  EXPECT_EQ(avisos_registrados().avisos,
            (std::vector<Aviso>{{TipoAviso::Mensaje, "uno"}, {TipoAviso::ErrorOk, "dos"}}));
  EXPECT_EQ(avisos_registrados().textos(), (std::vector<std::string>{"uno", "dos"}));
  EXPECT_EQ(avisos_registrados().mensajes_procesados, 1);

  AvisosPropios propios;
  instala_servicio_avisos(&propios);
  muestra_mensaje("tres");
  muestra_error_ok("cuatro");
  // The service is installed by address and propios is a local, so it is taken out before the test
  // ends.
  instala_servicio_avisos(nullptr);
  EXPECT_EQ(propios.recibidos, "M:tres;E:cuatro;");
  // Still the two notices from before: those sent to propios were not recorded.
  EXPECT_EQ(avisos_registrados().avisos.size(), 2u);
  avisos_registrados().limpia();

  try {
    detiene_programa();
    FAIL();
  } catch (const Detencion& d) {
    EXPECT_STREQ(d.what(), "Programa detenido");
  }
  EXPECT_THROW(detiene_programa("otro"), ErrorPeticion);
  const ErrorES error_es(2, "D:\\A.TXT");
  EXPECT_EQ(error_es.what(),
            "Error de E/S 2 (no existe el fichero) en el fichero " + ruta_pantalla("D:\\A.TXT"));
  EXPECT_EQ(error_es.archivo(), "D:\\A.TXT");
}
