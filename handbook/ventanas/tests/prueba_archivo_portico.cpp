// The main window's blocks of the frame file: written byte for byte (Windows-1252, CR LF), read
// back by their readers after a save under a new name (type, bar groups, loads, model), the frame
// type of files written by hand, the ".eDAT" naming rule and the project folder of an opened file.

#include "handbook/ventanas/porticos/archivo_portico.hpp"

#include <filesystem>
#include <string>
#include <vector>

#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "frame/estructura.hpp"
#include "handbook/ventanas/tests/ayuda_porticos.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"

namespace {

using app::AbreArchivoPortico;
using app::CarpetaProyectoDeEstructura;
using app::FilaCargaPortico;
using app::FilaGeometriaPortico;
using app::FilasCargasDeTabla;
using app::GrabaArchivoPorticoComo;
using app::GrabaDatosAdicionales;
using app::LeeTipoPortico;
using app::NombreArchivoEstructura;
using app::PorticoLeido;
using app::SegmentoPortico;
using prueba_app::CampoTabla;

class ArchivoPortico : public PruebaApp {
 protected:
  std::string ruta(const std::string& nombre) const { return sistema(host(nombre)); }
};

// One load of each type: q uses every field, P no q2 nor L, m no angle, M none of the three.
const std::vector<FilaCargaPortico> kCargas = {
    {1, 1, 0.0, "q", -10.0, -5.0, 90.0, 6.0, "G"},
    {2, 1, 2.5, "P", 20.0, 99.0, 45.0, 99.0, "L"},
    {3, 2, 1.0, "m", 3.0, 4.0, 99.0, 2.0, "G"},
    {4, 12345, 0.125, "M", 7.5, 99.0, 99.0, 99.0, "L"},
};

TEST_F(ArchivoPortico, LosTresBloquesSeAnadenTrasLasBarrasByteAByte) {
  escribe_bytes("marco.eDAT", "B 0 0 0 0 0 4 1\r\n");
  const std::vector<FilaGeometriaPortico> geometria = {
      {"0.000", "4.000", "1234.500", "HEB200"},
      {"6.000", "0.000", "99.000", "VIGA\u00D1"},
  };
  GrabaDatosAdicionales(ruta("marco.eDAT"), 7, geometria, kCargas);
  const std::string esperado =
      "B 0 0 0 0 0 4 1\r\n"
      "\r\n\r\n"
      "[TIPO PORTICO]\r\n7\r\n\r\n"
      "[DATOS AUXILIARES PORTICOS GOLT]\r\n"
      "0.000  4.000  1234.500  HEB200\r\n"
      "6.000  0.000  99.000  VIGA\xD1\r\n"
      "Fin=EOCab\r\n\r\n"
      "[CARGAS kN,m]\r\n"
      "    1     1 0.0000 q -10.0000 -5.0000 90.0000 6.0000 G\r\n"
      "    2     1 2.5000 P 20.0000  - 45.0000  - L\r\n"
      "    3     2 1.0000 m 3.0000 4.0000  - 2.0000 G\r\n"
      "    4 12345 0.1250 M 7.5000  -  -  - L\r\n"
      "Fin=EOCab\r\n\r\n";
  EXPECT_EQ(lee_bytes("marco.eDAT"), esperado);
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(ArchivoPortico, SinGruposNiCargasCadaCabeceraVaSeguidaDeSuFin) {
  escribe_bytes("vacio.eDAT", "");
  GrabaDatosAdicionales(ruta("vacio.eDAT"), -1, {}, {});
  EXPECT_EQ(lee_bytes("vacio.eDAT"),
            "\r\n\r\n[TIPO PORTICO]\r\n-1\r\n\r\n[DATOS AUXILIARES PORTICOS GOLT]\r\nFin=EOCab\r\n"
            "\r\n[CARGAS kN,m]\r\nFin=EOCab\r\n\r\n");
}

TEST_F(ArchivoPortico, UnArchivoQueNoExisteSeAvisaYNoSeCrea) {
  GrabaDatosAdicionales(ruta("falta.eDAT"), 2, {}, kCargas);
  EXPECT_FALSE(std::filesystem::exists(host("falta.eDAT")));
  const auto& pedidos = ui::servicios_registrados().pedidos;
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].texto, "Error numero 2 (no existe el fichero) al a\u00F1adir al fichero " +
                                  ruta_pantalla(ruta("falta.eDAT")));
}

// Save under a new name, then open it as the window does: model, type, bar groups and loads.
TEST_F(ArchivoPortico, GrabarComoYAbrirDevuelveTipoGeometriaCargasYModelo) {
  const std::filesystem::path proyecto =
      std::filesystem::path(RAIZ_FUENTES) / "frame" /
      "tests" / "data" / "proyecto";
  std::filesystem::copy(proyecto, host("obra"), std::filesystem::copy_options::recursive);
  const std::string datos = ruta("obra") + "\\DATOS\\";

  // A fixed-base portal: column 4 m, beam 6 m, column back down.
  TEstructura original;
  original.Carpeta = datos;
  original.NombreArchivo = "plantilla.eDAT";
  original.GeneraModelo({0.0, 6.0, 0.0}, {4.0, 0.0, -4.0}, 2.0, {"RECT", "RECT2", "RECT"},
                        {0, 0, 0});
  const std::vector<FilaGeometriaPortico> geometria = {{"0.000", "4.000", "10.000", "RECT"},
                                                       {"6.000", "0.000", "20.000", "RECT2"},
                                                       {"0.000", "-4.000", "10.000", "RECT"}};
  // The load table as the window holds it: filtered to one bar row, values left null.
  ui::DataSet tabla;
  prueba_porticos::abre_tabla_cargas(tabla);
  for (const FilaCargaPortico& c : kCargas) {
    tabla.Append();
    tabla.FieldByName("Carga n.").SetAsInteger(c.numero);
    tabla.FieldByName("Fila de Barras").SetAsInteger(c.fila_barras);
    tabla.FieldByName("x [m]").SetAsFloat(c.x);
    tabla.FieldByName("Tipo Carga").SetAsString(c.tipo);
    tabla.FieldByName("P/M  o q1/m1 [kN,m]").SetAsFloat(c.valor1);
    if (c.tipo == "q" || c.tipo == "m") {
      tabla.FieldByName("q2/m2 [kN,m]").SetAsFloat(c.valor2);
      tabla.FieldByName("L [m]").SetAsFloat(c.longitud);
    }
    if (c.tipo == "q" || c.tipo == "P") tabla.FieldByName("Angulo").SetAsFloat(c.angulo);
    tabla.FieldByName("Global").SetAsString(c.global);
    tabla.Post();
  }
  tabla.SetFilter("[Fila de Barras] = 2");
  tabla.SetFiltered(true);
  const std::vector<FilaCargaPortico> filas = FilasCargasDeTabla(tabla);
  ASSERT_EQ(filas.size(), 4u);
  EXPECT_FALSE(tabla.Filtered());

  GrabaArchivoPorticoComo(datos + "copia", original, 2, geometria, filas);
  EXPECT_EQ(original.NombreArchivo, "copia.eDAT");
  EXPECT_EQ(original.Carpeta, datos);
  ASSERT_TRUE(std::filesystem::exists(host("obra/DATOS/copia.eDAT")));

  TEstructura leida;
  ui::DataSet cargas;
  prueba_porticos::abre_tabla_cargas(cargas);
  // The current project is another: the sections come from the file's own project.
  const PorticoLeido p =
      AbreArchivoPortico(datos + "copia.eDAT", ruta("otra") + "\\", leida, cargas);
  EXPECT_EQ(p.tipo_portico, 2);
  ASSERT_EQ(p.segmentos.size(), 3u);
  const double dx[] = {0.0, 6.0, 0.0}, dz[] = {4.0, 0.0, -4.0};
  const char* secciones[] = {"RECT", "RECT2", "RECT"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(p.segmentos[i].dx, dx[i]);
    EXPECT_EQ(p.segmentos[i].dz, dz[i]);
    EXPECT_EQ(p.segmentos[i].seccion, secciones[i]);
  }
  EXPECT_EQ(leida.Carpeta, datos);
  EXPECT_EQ(leida.NombreArchivo, "copia.eDAT");
  EXPECT_EQ(leida.NumBarras, original.NumBarras);
  EXPECT_EQ(leida.NumNudos, original.NumNudos);
  const std::vector<std::string> esperadas = {
      "1|1|0|q|-10|-5|90|6|G",
      "2|1|2.5|P|20||45||L",
      "3|2|1|m|3|4||2|G",
      "4|12345|0.125|M|7.5||||L",
  };
  EXPECT_EQ(prueba_app::filas(cargas), esperadas);
  // Every section was found: no message about missing ones.
  EXPECT_TRUE(avisos().avisos.empty()) << ultimo_aviso();
  EXPECT_TRUE(ui::servicios_registrados().pedidos.empty());
}

// Files written by hand, opened as the window opens them (no bar lines: an empty model).
TEST_F(ArchivoPortico, TipoGruposYCargasDeArchivosEscritosAMano) {
  struct Caso {
    const char* contenido;
    int tipo;
    std::vector<std::string> grupos;  // "dx|dz|seccion"
    std::size_t cargas;
  };
  const char* bloque_cargas =
      "[CARGAS kN,m]\r\n    1     1 0.0000 q -1.0000 -1.0000 90.0000 4.0000 G\r\n";
  const Caso casos[] = {
      {"[TIPO PORTICO]\r\n7\r\n\r\n[DATOS AUXILIARES PORTICOS GOLT]\r\n3  2  1  IPE\r\n"
       "Fin=EOCab\r\n",
       7, {"3|2|IPE"}, 0},
      // Lines whose first field is not a number are skipped; a bad ΔZ is 0; the block may run to
      // the end of the file; a short line has no section.
      {"x\r\n[TIPO PORTICO] \r\n0 resto\r\n[DATOS AUXILIARES PORTICOS GOLT]\r\ncomentario\r\n"
       "5  z  9  HEB\r\n\r\n2.5  1\r\n",
       0, {"5|0|HEB", "2.5|1|"}, 0},
      // Not a type: the groups are not read, the loads still are.
      {"[TIPO PORTICO]\r\ndos\r\n[DATOS AUXILIARES PORTICOS GOLT]\r\n3  2  1  IPE\r\nFin=EOCab\r\n",
       -1, {}, 1},
      {"[TIPO PORTICO]\r\n", -1, {}, 0},
      {"[DATOS AUXILIARES PORTICOS GOLT]\r\n3  2  1  IPE\r\nFin=EOCab\r\n", -1, {}, 1},
  };
  int i = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.contenido);
    const std::string nombre = "DATOS/m" + std::to_string(++i) + ".eDAT";
    escribe_bytes(nombre, std::string(c.contenido) + (c.cargas ? bloque_cargas : ""));
    EXPECT_EQ(LeeTipoPortico(ruta(nombre)), c.tipo);
    TEstructura e;
    ui::DataSet cargas;
    prueba_porticos::abre_tabla_cargas(cargas);
    const PorticoLeido p = AbreArchivoPortico(ruta(nombre), ruta("obra") + "\\", e, cargas);
    EXPECT_EQ(p.tipo_portico, c.tipo);
    std::vector<std::string> grupos;
    for (const SegmentoPortico& s : p.segmentos)
      grupos.push_back(formatea_general(s.dx) + "|" + formatea_general(s.dz) + "|" + s.seccion);
    EXPECT_EQ(grupos, c.grupos);
    EXPECT_EQ(static_cast<std::size_t>(cargas.RecordCount()), c.cargas);
    EXPECT_EQ(e.NumBarras, 0);
  }
  EXPECT_TRUE(avisos().avisos.empty());
  EXPECT_TRUE(ui::servicios_registrados().pedidos.empty());
  // A file that cannot be read has no type.
  EXPECT_EQ(LeeTipoPortico(ruta("no_existe.eDAT")), -1);
}

TEST_F(ArchivoPortico, NombreConQueSeGrabaUnPortico) {
  const std::pair<const char*, const char*> casos[] = {
      {"marco", "marco.eDAT"},
      {"marco.edat", "marco.edat"},
      {"marco.EDAT", "marco.EDAT"},
      {"marco.eDAT", "marco.eDAT"},
      {"marco.txt", "marco.txt.eDAT"},
      {"marco.Edat", "marco.Edat.eDAT"},
      {"marco.edat.txt", "marco.edat.txt.eDAT"},
      {"v1.2.EDAT", "v1.2.EDAT"},
      {"marco.", "marco..eDAT"},
      {"marco.mis_edat_v2", "marco.mis_edat_v2"},
      // Without a point the whole name is its last piece.
      {"abcedat", "abcedat"},
      {"misedatos", "misedatos"},
      {"EDAT", "EDAT"},
      {"MARCOeDATv2", "MARCOeDATv2"},
      {"Edat", "Edat.eDAT"},
      {"pórtico", "pórtico.eDAT"},
  };
  for (const auto& [nombre, esperado] : casos)
    EXPECT_EQ(NombreArchivoEstructura(nombre), esperado) << nombre;
}

TEST_F(ArchivoPortico, CarpetaDeProyectoDeUnArchivoAbierto) {
  const std::string actual = "\\obras\\actual\\";
  const std::pair<const char*, std::string> casos[] = {
      {"\\obras\\puente\\DATOS\\", "\\obras\\puente\\"},
      {"\\obras\\puente\\datos\\", "\\obras\\puente\\"},
      {"DATOS\\", ""},
      // Outside a "DATOS" folder the file belongs to the current project.
      {"\\obras\\puente\\", actual},
      {"\\obras\\MISDATOS\\", actual},
      {"\\obras\\DATOS\\otra\\", actual},
      {"\\", actual},
      {"", actual},
  };
  for (const auto& [carpeta, esperada] : casos)
    EXPECT_EQ(CarpetaProyectoDeEstructura(carpeta, actual), esperada) << carpeta;
}

}  // namespace
