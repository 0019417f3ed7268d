// The file kinds the suite both writes and reads, each through its reader, its writer, the reader
// again and the writer again (machinery and conventions: ayuda_ida_vuelta.hpp; rows: filas_*.cpp).
//
// Rows of the table: kind (extension), writer -> reader: what a round trip keeps.
//   DXF settings (.had), TAjustesDXF::Guarda -> TAjustesDXF::Carga (dxf/ajustes_dxf): every
//     value field of every block, the four check boxes and the Allplan header lines, as texts.
//   ini settings (the last project's folder; the row starts from the report styles file),
//     escribe_valor_ini -> lee_valor_ini (common/ini): every key of every section, its value.
//   twin girder's job (.RUd) and the editor's plain text (.txt), both a memo's lines,
//     ui::Cadenas::SaveToFile -> LoadFromFile: every line (the job's block readers read them).
//   editor's rich text (.rtf), report::escribe_rtf -> report::lee_rtf: every paragraph's text,
//     alignment, indents and bullet; every run's font, size, colour, bold, italic, underline and
//     strike-out (a run without attributes of its own reads back with the editor's default ones).
//   composite sections (*SEC_MIX_<n> of the data file and of the effective-section files .MIX),
//     escribe_seccion_mixta -> lee_seccion_mixta_tipo (bridges/composite): the part and web
//     counts and every field of every part kind; plates to 2 decimals (cm, degrees), slabs to 1,
//     bar areas to 2 and bar counts and places to 1: tolerances of the row.
//   frame-program result tables ("!G....", "!Q...."), as the summing window writes them,
//     suma_tabla_km -> the summing's own reading of a table (bridges/composite/suma_tablas_km):
//     the heading lines, remarks, identifiers and values (3 decimals, 1 from 10000: the tables
//     of the example keep theirs).
//   summing window's set-up (.sum<family>), escribe_ajuste_suma_km -> lee_ajuste_suma_km: the six
//     folders, the table names and the four operators.
//   time-dependent run's restart forces (.EST), actualiza_estado_secciones_est ->
//     lee_esfuerzos_seccion_est (vasmo/engine/fisuracion_vasmo): N, V and M of every bar section,
//     3 decimals.
//   section files (.sec, .SEC), TSeccion::EscribeSeccionGolt -> TSeccion::LeeArchivoSec and the
//     older programs' lee_seccion_y_materiales (section/): every field of the head, of every part
//     and of the links, the closing lines, the laws the parts take; the object reader's origin
//     and reference values. Start files: every section file of data/, and what each other writer
//     writes: crossbeams, precast beams (also read by the section engine's reader, as the beam
//     bridge reads them), footings, pier type sections, the time-dependent model's ST<k>.SEC and
//     the three diagrams written as sections. Points, centre and top level to 1e-9 m (the
//     handbook centres each reading on its centroid), trapezoid widths and depths to 10 decimals;
//     an outline's repeated closing point, a secondary kind by what it means (web, tube, neither)
//     and the closing lines, which the handbook's writer fills with the section's own properties.
//   material laws (.MAT), TMateriales::EscribeMaterial -> TMateriales::LeeMaterial and the older
//     programs' lee_material_procedural (section/materiales): modulus, both branches, strength,
//     coefficients, weight and the thickness table. Start files: every law file of data/, and a
//     structural steel with its thickness table (3 decimals, strains 6, table steps 2 in mm and
//     MPa).
//   handbook's project file (.GOLT), escribe_archivo_proyecto -> the block readers of opening a
//     project (handbook/proyectos): title, language, code and sub-entry, the analysis bar length
//     and the two diagram point counts. Start files: the example project, a new project's file
//     (lineas_archivo_proyecto) and files with bar lengths of 0.125 m and 0.004 m.
//   frame files (.eDAT), TEstructura::EscribeEstructura -> TEstructura::LeeEstructura (frame/):
//     counts and groups; each bar's name, group, ends (3 decimals) and support springs (3
//     decimals), end connections, section names, E, G and station properties; each node with its
//     springs and incidences. Start files: the beam-bridge example's deck and a frame whose lines
//     take every branch of the reader (hinges, connection springs, moduli, one or three sections,
//     a missing one, none).
//   frame files of the handbook's frame pages (.eDAT with the frame type, bar-group and load
//     blocks), GrabaArchivoPorticoComo -> AbreArchivoPortico (handbook/ventanas/porticos): the
//     model as above, the frame type, every bar group and every load (4 decimals). Start files:
//     the beam-bridge deck opened and saved, a template's portal with a hinge, a connection spring
//     and loads. Not in the sanitizer tree, which builds no window library.
// Rows written from another model (no writer takes the reader's tables): what the reader fills is
// compared with the model written.
//   non-linear model (.XMAT) of a frame, TEstructura::EscribeXmat -> lee_estructura_xmat,
//     lee_cargas_barras_xmat (frame/nolineal/lectura_xmat): nodes (3 decimals), bars, supports and
//     springs (3 decimals), the three section names of each bar, the released bar ends, the
//     distributed loads of each phase (3 decimals).
//   non-linear model (.XMAT) of a time-dependent model, exporta_modelo_xmat -> the same readers:
//     nodes, bars, supports, the section types of each bar (the model has no loads for it).
//   CDL drawing scripts (.CDL) of the pier and deck drawings, the script writers
//     (drawings/shell/escritor_cdl) -> the CDL translator's readers (lee_entidades_cdl): every
//     field of every command as the script holds it, coordinates to 4 decimals.
//
// Written by one program and read by another, or by a later step of the same program, from values
// that step computed (no writer takes what the reader fills): each is written and read back by the
// tests of its program.
//   time-dependent models (.VMR, .MTA, <job><n>.hip) of the composite bridge and of the segmental
//     preprocessor: bridges/composite/tests/prueba_modelos_vasmo.cpp, vasmo/dovelas/tests.
//   result tables of the twin girder (.CDG, .ARE, .SP*) converted from the frame program's output
//     and read by its checks; its listings read back by the next check (.FLX, .COR).
//   the composite bridge's effective-section files (.MIX, above), webs (Almas.Dat), depths
//     (.Canto), section characteristics and envelope listings (FR.HIP, NR.HIP) of its checks.
//   results of the time-dependent and non-linear analyses (.DES, .ESF, .SIG, .REA, .ACT, .PlDef,
//     Convergencia.*) read by their result windows and by the deformation-plane history tool.
//   the beam bridge's edge files (.BOR, .BOR.RECTO) and results (.ESF) read by its envelopes.
//   the walls' placement files (M.LM1, M.LM2, M.EM1) read by the design and the drawing, and the
//     associated-axis listings read by the axes drawing.
//   the crack database's analysis tables (Analisis\*.DB, their sorted copies .ORD, the sample
//     VariableEsto.STS) read by its charts.
//   the footings' serviceability results (.RES.ELS), read back as the grid's loads and parameters.
//   the drawing programs' intermediate files (bar definitions Med<n>.tMp1 and Barra.Aux, schedules
//     .des, pier .TMP files and schedules .sor, side-wall geometry .dto, .dto2).
//
// Written only (no reader in the suite): the report tree (.Mem), the crack selection
// (Seleccionados.TST), the footings' ULS results (.RES.ELU), listings, logs, DXF drawings, the
// report document and pieces, the frame program's input files and run scripts, the Quarn and
// Allplan files. Read only: the bridge project data (.CPA, .OPC, .RE*), the walls' data blocks,
// the report configuration (.MEMCFG), the handbook's configuration (GOLT1.CFG), the crack tests
// (.DBF); the crack database's DBF.CFG is written only when missing, as a new one (the folder and
// no tests).

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "common/texto.hpp"
#include "formatos/tests/ayuda_ida_vuelta.hpp"

namespace ida_vuelta {

namespace {

// The tolerance of a field: the largest of the tolerances whose prefix begins its name.
double tolerancia_de(const std::string& nombre, const std::vector<Tolerancia>& tolerancias) {
  double t = 0.0;
  for (const Tolerancia& x : tolerancias)
    if (nombre.rfind(x.prefijo, 0) == 0) t = std::max(t, x.maxima);
  return t;
}

std::string valor_de(const Campo& c) {
  if (!c.numero) return "\"" + c.texto + "\"";
  std::ostringstream s;
  s.precision(17);
  s << *c.numero;
  return s.str();
}

}  // namespace

std::vector<std::string> archivos_de_datos(const std::string& extension) {
  namespace fs = std::filesystem;
  const fs::path raiz(RAIZ_FUENTES);
  std::vector<std::string> archivos;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(raiz / "data"))
    if (e.is_regular_file() && iguales_sin_mayusculas(e.path().extension().string(), extension))
      archivos.push_back(fs::relative(e.path(), raiz).generic_string());
  std::sort(archivos.begin(), archivos.end());
  return archivos;
}

std::string nombre_fila_de_ruta(const std::string& ruta) {
  std::string nombre = ruta;
  for (char& c : nombre)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return nombre;
}

std::string carpeta_de_archivo(const std::string& archivo) {
  const std::size_t barra = archivo.find_last_of('\\');
  return barra == std::string::npos ? std::string() : archivo.substr(0, barra);
}

std::string nombre_de_archivo(const std::string& archivo) {
  return archivo.substr(archivo.find_last_of('\\') + 1);
}

std::string sin_extension(const std::string& archivo) {
  return archivo.substr(0, archivo.find_last_of('.'));
}

std::string diferencias(const Campos& antes, const Campos& despues,
                        const std::vector<Tolerancia>& tolerancias, int maximo) {
  std::ostringstream s;
  int cuenta = 0;
  const auto linea = [&](const std::string& texto) {
    if (++cuenta <= maximo) s << texto << "\n";
  };
  // Fields are matched by name, in the order of the first reading; a name given twice is matched
  // occurrence by occurrence.
  std::multimap<std::string, std::size_t> por_nombre;
  for (std::size_t i = 0; i < despues.size(); ++i) por_nombre.emplace(despues[i].nombre, i);
  std::vector<bool> usado(despues.size(), false);
  for (const Campo& a : antes) {
    auto [desde, hasta] = por_nombre.equal_range(a.nombre);
    auto it = desde;
    while (it != hasta && usado[it->second]) ++it;
    if (it == hasta) {
      linea("falta \"" + a.nombre + "\" (era " + valor_de(a) + ")");
      continue;
    }
    usado[it->second] = true;
    const Campo& b = despues[it->second];
    bool igual = false;
    if (a.numero && b.numero) {
      const double t = tolerancia_de(a.nombre, tolerancias);
      // A tolerance of d decimals is half a unit of the last one; the binary values of the two
      // decimals may lie a hair further apart.
      igual = *a.numero == *b.numero || (std::isnan(*a.numero) && std::isnan(*b.numero)) ||
              std::fabs(*a.numero - *b.numero) <= t * (1.0 + 1e-9);
    } else if (!a.numero && !b.numero) {
      igual = a.texto == b.texto;
    }
    if (!igual) linea("\"" + a.nombre + "\": " + valor_de(a) + " -> " + valor_de(b));
  }
  for (std::size_t i = 0; i < despues.size(); ++i)
    if (!usado[i])
      linea("sobra \"" + despues[i].nombre + "\" (" + valor_de(despues[i]) + ")");
  if (cuenta > maximo) s << "... y " << cuenta - maximo << " más\n";
  return s.str();
}

namespace {

namespace fs = std::filesystem;

std::string bytes_de(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

class IdaVuelta : public PruebaConCarpeta, public ::testing::WithParamInterface<Fila> {
 protected:
  // The scratch folder named after the row alone: the suite's name "Formatos/IdaVuelta" would
  // make a folder inside another.
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    const fs::path anidada = carpeta_;
    carpeta_ = fs::temp_directory_path() /
               ("suite_prueba_IdaVuelta_" + GetParam().nombre + "_" + std::to_string(::getpid()));
    fs::remove_all(carpeta_);
    fs::create_directories(carpeta_);
    CarpetaUsuario = ruta_sistema(carpeta_ / "usuario");
    fija_carpeta_actual(ruta_sistema(carpeta_));
    std::error_code ec;
    fs::remove_all(anidada, ec);
    // The folders "suite_prueba_Formatos/IdaVuelta_<test>" above it, each only when empty.
    fs::remove(anidada.parent_path(), ec);
    fs::remove(anidada.parent_path().parent_path(), ec);
  }

  // The scratch subfolder k with the row's companions beside where its file goes.
  std::string prepara_carpeta(const Fila& f, int k) {
    const fs::path carpeta = carpeta_ / std::to_string(k);
    fs::create_directories(carpeta);
    const fs::path raiz(RAIZ_FUENTES);
    const fs::path base = f.origen.empty() ? raiz : (raiz / f.origen).parent_path();
    for (const std::string& a : f.acompanantes) {
      const fs::path de = base / a;
      const fs::path a_donde = carpeta / fs::path(a).filename();
      fs::copy(de, a_donde, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    return sistema(std::to_string(k) + "\\" + f.archivo);
  }
  fs::path host_de(const Fila& f, int k) const {
    return ruta_host(sistema(std::to_string(k) + "\\" + f.archivo));
  }

  Campos lee(const Fila& f, const std::string& archivo) {
    if (f.reinicia) f.reinicia();
    return f.lee(archivo);
  }
};

// The start file (real, or written by the suite), read; written and read again: every field the
// first reading filled, within the format's stated tolerance; written once more: the same bytes.
TEST_P(IdaVuelta, CadaCampoLeidoSobreviveAEscribirYLeerDeNuevo) {
  const Fila& f = GetParam();
  const std::string inicio = prepara_carpeta(f, 0);
  fs::create_directories(host_de(f, 0).parent_path());
  if (f.origen.empty()) {
    ASSERT_TRUE(f.produce) << f.clase << ": ni archivo de origen ni escritor que lo haga";
    f.produce(inicio);
  } else {
    fs::copy_file(fs::path(RAIZ_FUENTES) / f.origen, host_de(f, 0),
                  fs::copy_options::overwrite_existing);
  }
  ASSERT_TRUE(fs::exists(host_de(f, 0))) << f.clase;

  const Campos primera = lee(f, inicio);
  ASSERT_FALSE(primera.empty()) << f.clase << ": la lectura no llenó ningún campo";
  // A file the row wrote: what the reader filled is what the model written held.
  if (f.esperado) {
    EXPECT_EQ(diferencias(f.esperado(), primera, f.tolerancias), "")
        << f.clase << ": escrito desde el modelo de la fila y leído";
  }
  if (!f.escribe) {
    ASSERT_TRUE(f.esperado) << f.clase << ": sin escritor desde su lectura ni modelo que comparar";
    return;
  }

  const std::string ida = prepara_carpeta(f, 1);
  fs::create_directories(host_de(f, 1).parent_path());
  f.escribe(ida);
  const Campos segunda = lee(f, ida);
  EXPECT_EQ(diferencias(primera, segunda, f.tolerancias), "")
      << f.clase << ": leído de " << f.archivo << ", escrito y leído de nuevo";

  const std::string vuelta = prepara_carpeta(f, 2);
  fs::create_directories(host_de(f, 2).parent_path());
  f.escribe(vuelta);
  const std::string bytes_ida = bytes_de(host_de(f, 1));
  ASSERT_FALSE(bytes_ida.empty()) << f.clase;
  EXPECT_EQ(bytes_ida, bytes_de(host_de(f, 2)))
      << f.clase << ": escrito dos veces, leído en medio, no da el mismo archivo";
  const Campos tercera = lee(f, vuelta);
  EXPECT_EQ(diferencias(segunda, tercera, {}), "") << f.clase << ": segunda vuelta";
}

INSTANTIATE_TEST_SUITE_P(Formatos, IdaVuelta, ::testing::ValuesIn(filas_registradas()),
                         [](const ::testing::TestParamInfo<Fila>& i) { return i.param.nombre; });

// The comparison itself: tolerances apply by prefix; lost and added fields are reported.
TEST(DiferenciasIdaVuelta, ToleranciaPorPrefijoYCamposPerdidosOAnadidos) {
  Campos a, b;
  anade(a, "nudo 1 x", 1.2345);
  anade(a, "nudo 1 y", 2.0);
  anade_texto(a, "titulo", "Viga");
  anade(a, "carga 1", 3.0);
  anade(b, "nudo 1 x", 1.235);
  anade(b, "nudo 1 y", 2.0);
  anade_texto(b, "titulo", "Viga");
  anade(b, "apoyo 1", 0.0);
  const std::vector<Tolerancia> t{{"nudo ", 0.0005, "tres decimales"}};
  EXPECT_EQ(diferencias(a, b, t), "falta \"carga 1\" (era 3)\nsobra \"apoyo 1\" (0)\n");
  EXPECT_EQ(diferencias(a, b, {}).find("\"nudo 1 x\": 1.2344"), 0u);
  Campos c = a;
  c[2].texto = "viga";
  EXPECT_EQ(diferencias(a, c, {}), "\"titulo\": \"Viga\" -> \"viga\"\n");
}

}  // namespace

}  // namespace ida_vuelta
