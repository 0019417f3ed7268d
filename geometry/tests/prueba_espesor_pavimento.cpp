// Reader of the pavement thickness: the value after "**ESPESOR_PAVIMENTO" of a small project file
// written by the test (blocks before it, a comment after the value), and the halts of a malformed
// value and of a missing block with their messages.

#include <gtest/gtest.h>

#include <string>

#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "geometry/espesor_pavimento.hpp"

namespace {

class EspesorPavimento : public PruebaConCarpeta {
 protected:
  void usa(const std::string& bloque) {
    escribe_bytes("obra.CPA", "Obra\r\n**ENTREGA\r\n0.5\r\n" + bloque);
    ArchivoDatos = sistema("obra.CPA");
  }
};

TEST_F(EspesorPavimento, LeeElCampoUnoDeLaLineaTrasLaCabecera) {
  usa("**ESPESOR_PAVIMENTO\r\n  0.08   m de mezcla\r\n**OTRO\r\n0.5\r\n");
  double espesor = -1.0;
  lee_datos_espesor_pav(espesor);
  EXPECT_DOUBLE_EQ(espesor, 0.08);
}

TEST_F(EspesorPavimento, ValorMalEscritoOBloqueAusenteDetienen) {
  const struct {
    std::string bloque, mensaje;
  } casos[] = {
      {"**ESPESOR_PAVIMENTO\r\n0,08\r\n",
       "Error en lectura de espesor de pavimento en **ESPESOR_PAVIMENTO Rutina: "
       "lee_datos_espesor_pav - Unidad: zir0lee"},
      {"**ESPESOR_PAVIMENTO\r\n",
       "Error en lectura de espesor de pavimento en **ESPESOR_PAVIMENTO Rutina: "
       "lee_datos_espesor_pav - Unidad: zir0lee"},
      {"**ESPESOR\r\n0.08\r\n",
       "No se encontró **ESPESOR_PAVIMENTO en " + ruta_pantalla(sistema("obra.CPA"))},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.bloque);
    usa(c.bloque);
    double espesor = 0.0;
    EXPECT_EQ(detencion([&] { lee_datos_espesor_pav(espesor); }), c.mensaje);
  }
}

}  // namespace
