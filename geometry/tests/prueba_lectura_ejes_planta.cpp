// Reader of the plan axes of the project data file: the axes of the hand-written fixture
// common/tests/data/cpa/ejes_planta.CPA (Windows-1252, CR LF) under two headers, the three forms of
// an element's third line (a zero-length straight among them), the side letter found among other
// characters, and each count bound, the missing side letter and a malformed number with their
// halts.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "geometry/lectura_ejes_planta.hpp"

namespace {

const std::string kInf = "**DEF_EJES_PLANTA_INF";
const std::string kSup = "**DEF_EJES_PLANTA_SUP";

class LecturaEjesPlanta : public PruebaConCarpeta {
 protected:
  // The project fixtures live with the other project files in common/'s test data; this folder's
  // data path only gives where the sources are.
  void usa(const Cambios& cambios = {}) {
    const auto fuentes =
        std::filesystem::path(DATOS_PRUEBA).parent_path().parent_path().parent_path();
    // An absolute path replaces the tests' data folder in copia_fixture.
    copia_fixture((fuentes / "common/tests/data/cpa/ejes_planta.CPA").string(), cambios);
    ArchivoDatos = sistema("ejes_planta.CPA");
  }
  TEjesPlanta ejes_;
  int num_ = 0;
};

void comprueba_tramo(const tramo_eje& t, const tramo_eje& e) {
  EXPECT_EQ(t.x_inicio, e.x_inicio);
  EXPECT_EQ(t.y_inicio, e.y_inicio);
  EXPECT_EQ(t.x_fin, e.x_fin);
  EXPECT_EQ(t.y_fin, e.y_fin);
  EXPECT_EQ(t.radio, e.radio);
  EXPECT_EQ(t.a_entrada, e.a_entrada);
  EXPECT_EQ(t.a_salida, e.a_salida);
  EXPECT_EQ(t.pk_inicio, 0.0);
  EXPECT_EQ(t.pk_fin, 0.0);
}

tramo_eje tramo(double xs, double ys, double xe, double ye, double r, double a1, double a2) {
  tramo_eje t;
  t.x_inicio = xs;
  t.y_inicio = ys;
  t.x_fin = xe;
  t.y_fin = ye;
  t.radio = r;
  t.a_entrada = a1;
  t.a_salida = a2;
  return t;
}

}  // namespace

TEST_F(LecturaEjesPlanta, EjesInferioresConSusTramosYFilas) {
  usa();
  ejes_[3].nombre = "previo";
  lee_ejes_en_planta(kInf, num_, ejes_);
  EXPECT_TRUE(avisos().avisos.empty());
  ASSERT_EQ(num_, 2);

  const eje_planta& e1 = ejes_[1];
  EXPECT_EQ(e1.nombre, "Eje 1 inferior");
  EXPECT_EQ(e1.pk_inicial, 0.0);
  ASSERT_EQ(e1.num_tramos, 3);
  // A straight ("0"), a zero-length straight ("0 100.0": its azimuth) and a curve with A_in, A_out.
  SCOPED_TRACE("eje 1");
  comprueba_tramo(e1.tramos[1], tramo(0, 0, 100, 0, 0, 0, 0));
  comprueba_tramo(e1.tramos[2], tramo(100, 0, 100, 0, 0, 100, 0));
  comprueba_tramo(e1.tramos[3], tramo(100, 0, 150, 50, -50, 30, 40));
  EXPECT_EQ(e1.alzado_asociado, 1);
  ASSERT_EQ(e1.num_ejes_asociados, 3);
  // "0.0 2.0 D", "150.0 -2.5   i", "200.0 3.0 ->I"
  const std::vector<std::tuple<double, double, char>> filas = {
      {0.0, 2.0, 'D'}, {150.0, -2.5, 'i'}, {200.0, 3.0, 'I'}};
  for (int j = 1; j <= 3; ++j) {
    EXPECT_EQ(e1.d_as[j], std::get<0>(filas[j - 1])) << j;
    EXPECT_EQ(e1.d_pa[j], std::get<1>(filas[j - 1])) << j;
    EXPECT_EQ(e1.lado_peralte[j], std::get<2>(filas[j - 1])) << j;
  }

  // An 85-character name with an accented letter keeps its first 80 characters; a straight with
  // text after its radius; no rows.
  const eje_planta& e2 = ejes_[2];
  EXPECT_EQ(e2.nombre,
            "Ramal de acceso a la glorieta sur, calzada derecha, con vía de servicio y carril");
  EXPECT_EQ(e2.pk_inicial, 1000.0);
  ASSERT_EQ(e2.num_tramos, 1);
  comprueba_tramo(e2.tramos[1], tramo(0, 0, 0, 10, 0, 0, 0));
  EXPECT_EQ(e2.alzado_asociado, 2);
  EXPECT_EQ(e2.num_ejes_asociados, 0);
  EXPECT_EQ(ejes_[3].nombre, "previo");
}

TEST_F(LecturaEjesPlanta, EjeSuperiorYLetraTrasOtrosCaracteres) {
  usa();
  ejes_[1].tramos[2].radio = 9.0;  // every axis read is a fresh record
  lee_ejes_en_planta(kSup, num_, ejes_);
  ASSERT_EQ(num_, 1);
  const eje_planta& e = ejes_[1];
  EXPECT_EQ(e.nombre, "Eje superior");
  EXPECT_EQ(e.pk_inicial, 25.5);
  ASSERT_EQ(e.num_tramos, 1);
  comprueba_tramo(e.tramos[1], tramo(10, 10, 20, 20, 0, 0, 0));
  EXPECT_EQ(e.tramos[2].radio, 0.0);
  EXPECT_EQ(e.alzado_asociado, 3);
  ASSERT_EQ(e.num_ejes_asociados, 1);
  EXPECT_EQ(e.d_as[1], 12.5);
  EXPECT_EQ(e.d_pa[1], -1.0);
  EXPECT_EQ(e.lado_peralte[1], 'd');  // "lado derecho": the "d" of "lado" comes first
}

TEST_F(LecturaEjesPlanta, CuentasFueraDeRangoYFilaSinLadoDetienen) {
  const std::vector<std::pair<Cambios, std::string>> casos = {
      {{{"2", "31"}}, "Número de ejes 31 fuera de rango (0 a 30) en " + kInf},
      {{{"2", "-1"}}, "Número de ejes -1 fuera de rango (0 a 30) en " + kInf},
      {{{"3", "1292"}},
       "Número de elementos 1292 fuera de rango (0 a 1291) en el eje 1 en " + kInf},
      {{{"3\r\n0.0 2.0 D", "21\r\n0.0 2.0 D"}},
       "Número de peraltes 21 fuera de rango (0 a 20) en el eje 1 en " + kInf},
  };
  for (const auto& [cambios, mensaje] : casos) {
    SCOPED_TRACE(mensaje);
    usa(cambios);
    EXPECT_EQ(detencion([&] { lee_ejes_en_planta(kInf, num_, ejes_); }), mensaje);
    EXPECT_EQ(avisos().avisos.back().tipo, TipoAviso::Mensaje);
  }

  // The line ends before any side letter (the next line's "D" is not taken): error dialog, halt.
  usa({{"150.0 -2.5   i", "150.0 -2.5   x"}, {"200.0 3.0 ->I", "D"}});
  EXPECT_EQ(detencion([&] { lee_ejes_en_planta(kInf, num_, ejes_); }),
            "Error leyendo peralte asociado en cabecera\n" + kInf + ". Revise los datos.");
  EXPECT_EQ(avisos().avisos.back().tipo, TipoAviso::ErrorOk);
  EXPECT_EQ(avisos().avisos.size(), 1u);
}

TEST_F(LecturaEjesPlanta, CabeceraQueFaltaONumeroMalFormado) {
  usa();
  EXPECT_EQ(detencion([&] { lee_ejes_en_planta("**DEF_EJES_PLANTA_OTRO", num_, ejes_); }),
            "No se encontró **DEF_EJES_PLANTA_OTRO en " +
                ruta_pantalla(sistema("ejes_planta.CPA")));

  usa({{"100.0 0.0", "100.0 cero"}});
  try {
    lee_ejes_en_planta(kInf, num_, ejes_);
    ADD_FAILURE() << "sin excepción";
  } catch (const ErrorES& e) {
    EXPECT_EQ(e.codigo(), 106);
  }
}

TEST_F(LecturaEjesPlanta, LeeEjesPlantaBuscaLaLetraDeLadoEnLineasSiguientes) {
  // The second row's letter moved to the next line.
  usa({{"150.0 -2.5   i", "150.0 -2.5\r\n   i"}});
  ejes_[1].tramos[3].radio = 9.0;
  lee_ejes_planta(num_, ejes_, kInf);
  EXPECT_TRUE(avisos().avisos.empty());
  ASSERT_EQ(num_, 2);
  const eje_planta& e1 = ejes_[1];
  EXPECT_EQ(e1.nombre, "Eje 1 inferior");
  ASSERT_EQ(e1.num_tramos, 3);
  comprueba_tramo(e1.tramos[1], tramo(0, 0, 100, 0, 0, 0, 0));
  comprueba_tramo(e1.tramos[2], tramo(100, 0, 100, 0, 0, 100, 0));
  comprueba_tramo(e1.tramos[3], tramo(100, 0, 150, 50, -50, 30, 40));
  EXPECT_EQ(e1.alzado_asociado, 1);
  ASSERT_EQ(e1.num_ejes_asociados, 3);
  const char lados[] = {'D', 'i', 'I'};
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(e1.lado_peralte[j], lados[j - 1]) << j;
  EXPECT_EQ(e1.d_as[3], 200.0);
  EXPECT_EQ(e1.d_pa[3], 3.0);
  const eje_planta& e2 = ejes_[2];
  EXPECT_EQ(e2.pk_inicial, 1000.0);
  comprueba_tramo(e2.tramos[1], tramo(0, 0, 0, 10, 0, 0, 0));
  EXPECT_EQ(e2.num_ejes_asociados, 0);

  lee_ejes_planta(num_, ejes_, kSup);
  ASSERT_EQ(num_, 1);
  EXPECT_EQ(ejes_[1].nombre, "Eje superior");
  EXPECT_EQ(ejes_[1].lado_peralte[1], 'd');
}

TEST_F(LecturaEjesPlanta, LeeEjesPlantaMensajesYDetenciones) {
  struct Caso {
    Cambios cambios;
    std::string cab;
    std::string mensaje;
    TipoAviso tipo = TipoAviso::Mensaje;
  };
  const std::string archivo = ruta_pantalla(sistema("ejes_planta.CPA"));
  const std::vector<Caso> casos = {
      {{{"2", "31"}}, kInf, "Número de ejes 31 fuera de rango (0 a 30) en " + kInf},
      {{{"3", "1292"}},
       kInf,
       "Número de elementos 1292 fuera de rango (0 a 1291) en el eje 1 en " + kInf},
      {{{"3\r\n0.0 2.0 D", "21\r\n0.0 2.0 D"}},
       kInf,
       "Número de peraltes 21 fuera de rango (0 a 20) en el eje 1 en " + kInf},
      // Reported once the block has been read, not as a read failure.
      {{{"100.0 0.0", "100.0 cero"}},
       kInf,
       "Error de lectura numero en " + kInf + " de " + archivo},
      {{},
       "**DEF_EJES_PLANTA_OTRO",
       "No se encontró **DEF_EJES_PLANTA_OTRO en " + archivo,
       TipoAviso::ErrorOk},
      // No side letter up to the end of the file.
      {{{"12.5 -1.0 lado derecho", "12.5 -1.0 xyz"}, {"**FIN", ""}},
       kSup,
       "Error leyendo peralte asociado en cabecera" + kSup + ". Revise los datos."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    usa(c.cambios);
    EXPECT_EQ(detencion([&] { lee_ejes_planta(num_, ejes_, c.cab); }), c.mensaje);
    EXPECT_EQ(avisos().avisos.size(), 1u);
    EXPECT_EQ(avisos().avisos.back().tipo, c.tipo);
    EXPECT_EQ(error_es_pendiente(), 0);
  }
}
