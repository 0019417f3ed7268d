// Axis listings of the walls program: the plan and elevation singular points and the associated
// axes, byte for byte against listings written out by hand for a small job (a straight and an arc
// with a clothoid above, a straight and an arc with one associated axis below, an elevation axis
// of two vertices above and one of three below, with a crest curve and superelevations).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "walls/listados_ejes_muros.hpp"

namespace {

const std::string kObra = "Obra de prueba de muros";

class ListadosEjesMuros : public PruebaConCarpeta {
 protected:
  void prepara(const Cambios& cambios = {}) {
    copia_fixture("listados_ejes/obra.CPA", cambios);
    ArchivoDatos = sistema("obra.CPA");
  }
  std::string base() const { return sistema("obra"); }
  static std::string esperado(const std::string& nombre) {
    std::ifstream f(std::filesystem::path(DATOS_PRUEBA) / "listados_ejes" / nombre,
                    std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // Files of the temporary folder whose name starts with `prefijo`.
  std::vector<std::string> archivos(const std::string& prefijo) const {
    std::vector<std::string> v;
    for (const auto& e : std::filesystem::directory_iterator(carpeta_)) {
      const std::string n = e.path().filename().string();
      if (n.rfind(prefijo, 0) == 0) v.push_back(n);
    }
    return v;
  }
  void genera_asociados(std::vector<std::string>* estado = nullptr) {
    TArchivoTexto dxf;
    walls::genera_ejes_asociados(dxf, base(), kObra, [estado](const std::string& t) {
      if (estado) estado->push_back(t);
    });
  }
};

TEST_F(ListadosEjesMuros, PuntosSingularesEnPlantaYAlzado) {
  prepara();
  std::vector<std::string> registro;
  walls::genera_listado_puntos_singulares_planta(
      base(), kObra, [&](const std::string& t) { registro.push_back(t); });
  walls::genera_listado_puntos_singulares_alzado(base(), kObra, {});
  EXPECT_EQ(registro,
            std::vector<std::string>{"Generando listado de puntos singulares en planta..."});
  EXPECT_EQ(lee_bytes("obra.P01"), esperado("esperado.P01"));
  EXPECT_EQ(lee_bytes("obra.A01"), esperado("esperado.A01"));
}

TEST_F(ListadosEjesMuros, SinEjesNoSeCreaListado) {
  escribe_bytes("obra.CPA", kObra +
                                "\r\n**DEF_EJES_PLANTA_SUP\r\n0\r\n**DEF_EJES_PLANTA_INF\r\n0\r\n"
                                "**TRAZADO_ALZADO_SUP\r\n0\r\n**TRAZADO_ALZADO_INF\r\n0\r\n");
  ArchivoDatos = sistema("obra.CPA");
  walls::genera_listado_puntos_singulares_planta(base(), kObra, {});
  walls::genera_listado_puntos_singulares_alzado(base(), kObra, {});
  EXPECT_TRUE(archivos("obra.P").empty());
  EXPECT_TRUE(archivos("obra.A").empty());
}

TEST_F(ListadosEjesMuros, EjeAsociadoConPeralteYCotaFueraDeLista) {
  prepara();
  std::vector<std::string> estado;
  genera_asociados(&estado);
  EXPECT_EQ(estado,
            std::vector<std::string>{"Generando listado eje asociado 1 del eje inf. No. 1"});
  EXPECT_EQ(lee_bytes("obraAI.11"), esperado("esperadoAI.11"));
  EXPECT_EQ(archivos("obraAI."), std::vector<std::string>{"obraAI.11"});
  EXPECT_TRUE(archivos("obraAS.").empty());
}

// A plan axis naming an elevation axis that its group does not hold: no listing, a message.
TEST_F(ListadosEjesMuros, AlzadoAsociadoInexistente) {
  prepara();
  std::string bytes = lee_bytes("obra.CPA");
  const std::string arco = "20.0 0.0 0.0\r\n1\r\n";  // the lower axis's elevation axis: 1
  bytes.replace(bytes.find(arco), arco.size(), "20.0 0.0 0.0\r\n3\r\n");
  escribe_bytes("obra.CPA", bytes);
  EXPECT_EQ(detencion([&] { genera_asociados(); }),
            "El eje en planta inf. No. 1 remite al eje en alzado 3, que no está definido");
  EXPECT_TRUE(archivos("obraAI.").empty());
}

// The first point is 10 x trunc((start - 1)/10) + 20: the truncation goes towards zero.
TEST_F(ListadosEjesMuros, PrimerPuntoDelEjeAsociado) {
  const struct {
    const char* inicio;
    const char* primer_pk;
  } casos[] = {{"0.0", "    20.000"}, {"100.0", "   110.000"}, {"101.0", "   120.000"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.inicio);
    prepara({{"0.0", c.inicio}});  // start chainage of the lower plan axis
    genera_asociados();
    const auto lineas = lineas_host(host("obraAI.11"));
    std::size_t i = 0;
    while (i < lineas.size() && lineas[i] != "**DATOS_X_Y_Z") ++i;
    ASSERT_LT(i + 1, lineas.size());
    EXPECT_EQ(lineas[i + 1].substr(5, 10), c.primer_pk);
  }
}

// Axis 1 with associated axes 11 and 12 and axis 11 with associated axes 1 and 2: "AI.111" and
// "AI.112" would each be written twice; the first pair found stops the run.
TEST_F(ListadosEjesMuros, NombresRepetidosSeRechazanSinEscribir) {
  std::string datos = kObra + "\r\n**DATOS_PLANO_GENERAL\r\n";
  for (int i = 1; i <= 14; ++i) datos += "1.0\r\n";
  for (int i = 1; i <= 16; ++i) datos += "1\r\n";
  datos += "**DEF_EJES_PLANTA_SUP\r\n0\r\n**DEF_EJES_PLANTA_INF\r\n11\r\n";
  for (int n = 1; n <= 11; ++n) {
    datos += "Eje " + std::to_string(n) + "\r\n0.0\r\n1\r\n0.0 0.0\r\n100.0 0.0\r\n0\r\n1\r\n";
    const int asociados = n == 1 ? 12 : n == 11 ? 2 : 0;
    datos += std::to_string(asociados) + "\r\n";
    for (int k = 1; k <= asociados; ++k) datos += "1.0 0.0 D\r\n";
  }
  datos += "**TRAZADO_ALZADO_SUP\r\n0\r\n**TRAZADO_ALZADO_INF\r\n1\r\nRasante\r\n2\r\n";
  datos += "0.0 10.0\r\n100.0 11.0\r\n0\r\n0\r\n";
  escribe_bytes("obra.CPA", datos);
  ArchivoDatos = sistema("obra.CPA");

  EXPECT_EQ(detencion([&] { genera_asociados(); }),
            "Los listados del eje asociado 11 del eje inf. No. 1 y del eje asociado 1 del eje "
            "inf. No. 11 tendrían el mismo nombre " +
                base() + "AI.111");
  EXPECT_TRUE(archivos("obraAI.").empty());
}

}  // namespace
