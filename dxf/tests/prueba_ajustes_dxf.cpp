// The DXF settings store: design values, layer labels, the ".had" file written and read back,
// blocks in any order or missing, the check-box words, the Allplan lines and the file messages.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "dxf/ajustes_dxf.hpp"

namespace {

using Lineas = std::vector<std::string>;

// Every field of the file, then "Edit493", which the file does not hold.
Lineas campos_del_archivo() {
  Lineas v;
  for (const BloqueHad& b : bloques_had())
    for (const std::string& c : b.campos)
      if (c.rfind("CheckBox", 0) != 0) v.push_back(c);
  return v;
}

Lineas parte(const std::string& bytes) {
  Lineas v;
  std::size_t p = 0;
  while (p < bytes.size()) {
    const std::size_t q = bytes.find("\r\n", p);
    if (q == std::string::npos) {
      v.push_back(bytes.substr(p));
      break;
    }
    v.push_back(bytes.substr(p, q - p));
    p = q + 2;
  }
  return v;
}

std::string une(const Lineas& v) {
  std::string s;
  for (const std::string& l : v) s += l + "\r\n";
  return s;
}

class AjustesDXFPrueba : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_ajustes_dxf();
  }
  void TearDown() override {
    reinicia_ajustes_dxf();
    PruebaConCarpeta::TearDown();
  }

  // A store whose every field holds a value of its own with blanks around it.
  static TAjustesDXF distinto() {
    TAjustesDXF a;
    for (const std::string& c : campos_del_archivo()) a.FijaTexto(c, " v " + c + " ");
    a.FijaTexto("Edit489", "Hormigón de Limpieza");
    a.FijaMarcada(1, true);
    a.FijaMarcada(3, true);
    a.Memo1 = {"linea 1", "  linea 2 ", "CABECERA_ALLPLAN_FIN"};
    return a;
  }

  // The lines that follow the keyword line `clave` in a saved file.
  static Lineas tras(const Lineas& archivo, const std::string& clave, std::size_t n) {
    const auto it = std::find(archivo.begin(), archivo.end(), clave);
    EXPECT_NE(it, archivo.end()) << clave;
    if (it == archivo.end()) return {};
    return Lineas(it + 1, it + 1 + static_cast<std::ptrdiff_t>(n));
  }

  // Every field of `b` equal to that of `a`.
  static void iguales(const TAjustesDXF& a, const TAjustesDXF& b) {
    for (const std::string& c : campos_del_archivo()) EXPECT_EQ(b.Texto(c), a.Texto(c)) << c;
  }

  std::vector<std::string> errores() const {
    std::vector<std::string> v;
    for (const Aviso& a : avisos().avisos)
      if (a.tipo == TipoAviso::ErrorOk) v.push_back(a.texto);
    return v;
  }
};

TEST_F(AjustesDXFPrueba, ValoresDeDisenoYEtiquetasDeCapas) {
  TAjustesDXF a;
  EXPECT_EQ(a.Texto("Edit3"), "");
  EXPECT_EQ(a.Texto("Edit181"), "0");
  EXPECT_EQ(a.Texto("Edit335"), "NEOPRENOS");
  EXPECT_EQ(a.Texto("Edit409"), "CONTINUOUS");
  EXPECT_EQ(a.Texto("Edit410"), "0.10");
  EXPECT_EQ(a.Texto("ComboBox1"), "Layer 1");
  EXPECT_EQ(a.Texto("ComboBox3"), "Layer 3");
  EXPECT_EQ(a.Texto("ComboBox8"), "Layer 6");
  EXPECT_EQ(a.Texto("ComboBox14"), "marrón");
  EXPECT_EQ(a.Texto("ComboBox24"), "continua");
  EXPECT_EQ(a.Texto("Edit462"), "4");
  EXPECT_EQ(a.Texto("Edit469"), "0.125");
  EXPECT_EQ(a.Texto("Edit493"), "5 (MIN).");
  EXPECT_EQ(a.Texto("Edit494"), "0");
  EXPECT_EQ(a.Edit1, "DIRECTORIO");
  // Each layer's labels repeat its name, line type and colour.
  EXPECT_EQ(a.Texto("Label451"), "NEOPRENOS");
  EXPECT_EQ(a.Texto("Label460"), "TRAZOS");
  EXPECT_EQ(a.Texto("Label468"), "6");
  for (int n = 1; n <= 4; ++n) EXPECT_FALSE(a.Marcada(n));

  // Name, colour and line-type fields copy into their labels; flags have no label.
  const struct {
    const char* campo;
    const char* etiqueta;
  } capas[] = {{"Edit181", "Label445"}, {"Edit375", "Label448"}, {"Edit365", "Label449"},
               {"Edit351", "Label452"}, {"Edit372", "Label458"}, {"Edit409", "Label461"},
               {"Edit183", "Label462"}, {"Edit379", "Label467"}, {"Edit408", "Label469"}};
  for (const auto& c : capas) {
    a.FijaTexto(c.campo, std::string("nuevo ") + c.campo);
    EXPECT_EQ(a.Texto(c.etiqueta), std::string("nuevo ") + c.campo) << c.campo;
  }
  a.FijaTexto("Edit376", "64");
  EXPECT_EQ(a.Texto("Label448"), "nuevo Edit375");

  EXPECT_THROW(a.Texto("Edit495"), ErrorCalculo);
  EXPECT_THROW(a.FijaTexto("Edit1x", "a"), ErrorCalculo);
  EXPECT_THROW(a.Marcada(5), ErrorCalculo);
}

// Before any settings file is loaded, every drawing parameter holds the value of the shipped
// "formato.had" (an empty "Longitud de línea corte" made every lap-end tick fail).
TEST_F(AjustesDXFPrueba, LosParametrosDeDibujoPropiosSonLosDelArchivoDistribuido) {
  const TAjustesDXF propios;
  TAjustesDXF archivo;
  archivo.Carga(ruta_sistema(std::filesystem::path(RAIZ_FUENTES) / "data" / "formato.had"));
  bool en_parametros = false;
  int comparados = 0;
  for (const BloqueHad& b : bloques_had()) {
    if (b.clave == "CONTROL_COTA") en_parametros = true;
    if (!en_parametros || b.clave == "CONTROL_NAME" || b.clave == "CONTROL_COLOR" ||
        b.clave == "CONTROL_LINE")
      continue;
    for (const std::string& c : b.campos) {
      if (c.rfind("CheckBox", 0) == 0) continue;
      EXPECT_EQ(propios.Texto(c), archivo.Texto(c)) << b.clave << " " << c;
      ++comparados;
    }
  }
  EXPECT_GT(comparados, 80);
  EXPECT_EQ(propios.Texto("Edit461"), "0.20");
}

// Before any settings file is loaded, the layer table, its line types and the logical-layer
// assignment are those of the shipped "formato.had": every logical layer names one of the eight
// layers, never an empty name (six of them were empty, and the entities went to a layer "").
TEST_F(AjustesDXFPrueba, LasCapasPropiasSonLasDelArchivoDistribuido) {
  const TAjustesDXF propios;
  TAjustesDXF archivo;
  archivo.Carga(ruta_sistema(std::filesystem::path(RAIZ_FUENTES) / "data" / "formato.had"));
  int comparados = 0;
  for (const BloqueHad& b : bloques_had()) {
    if (b.clave.rfind("LAYER_", 0) != 0 && b.clave.rfind("LINETYPE_", 0) != 0 &&
        b.clave.rfind("CONTROL_NAME", 0) != 0 && b.clave != "CONTROL_COLOR" &&
        b.clave != "CONTROL_LINE")
      continue;
    for (const std::string& c : b.campos) {
      EXPECT_EQ(propios.Texto(c), archivo.Texto(c)) << b.clave << " " << c;
      ++comparados;
    }
  }
  EXPECT_EQ(comparados, 8 * 4 + 4 * 14 + 3 * 8);
  for (int k = 445; k <= 469; ++k) {
    if (k == 453) continue;
    const std::string l = "Label" + std::to_string(k);
    EXPECT_EQ(propios.Texto(l), archivo.Texto(l)) << l;
  }
  const std::set<std::string> capas = {"0",     "CONTORNO",  "OCULTO",  "EJES",
                                       "COTAS", "TEXTOS",    "NEOPRENOS", "AUXILIAR"};
  for (int n = 1; n <= 8; ++n) {
    const std::string slot = propios.Texto("ComboBox" + std::to_string(n));
    ASSERT_EQ(slot.rfind("Layer ", 0), 0u) << slot;
    const std::string capa = propios.Texto("Label" + std::to_string(445 + (slot.back() - '0')));
    EXPECT_TRUE(capas.count(capa)) << "ComboBox" << n << " " << slot << " -> '" << capa << "'";
  }
}

TEST_F(AjustesDXFPrueba, ElArchivoGuardadoLlevaCadaCampoEnSuSitio) {
  TAjustesDXF a;
  for (const std::string& c : campos_del_archivo()) a.FijaTexto(c, c);
  a.FijaMarcada(2, true);
  a.Memo1 = {"x", "CABECERA_ALLPLAN_FIN"};
  a.Guarda("f.had");
  const std::string bytes = lee_bytes("f.had");
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  const Lineas l = parte(bytes);
  EXPECT_EQ(Lineas(l.begin(), l.begin() + 8),
            (Lineas{"NAME", "Edit2", "$ACADVER", "Edit3", "$INSBASE", "Edit4", "Edit5", "Edit6"}));
  EXPECT_EQ(Lineas(l.end() - 5, l.end()),
            (Lineas{"CONTROL_CFG_VALORES_DEFAULT", "CABECERA_ALLPLAN_INICIO", "x",
                    "CABECERA_ALLPLAN_FIN", "END"}));
  EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const std::string& s) { return s[0] == '$'; }),
            133);
  const struct {
    const char* clave;
    Lineas valores;
  } casos[] = {
      {"$EXTMAX", {"Edit162", "Edit163", "Edit164", "$LIMMIN", "Edit10", "Edit11", "$LIMMAX"}},
      {"$DIMTXT", {"Edit38"}},
      {"$DIMSE2", {"Edit46", "$DIMTAD", "Edit47"}},
      {"$DIMPOST", {"Edit52", "$DIMAPOST", "Edit54"}},  // Edit53 is a dash length
      {"$DIMALTD", {"Edit56"}},
      {"$PEXTMAX", {"Edit149", "Edit150", "Edit151", "$PLIMMIN", "Edit152", "Edit154"}},
      {"$PLIMMAX", {"Edit153", "Edit156", "$UNITMODE", "Edit158"}},
      {"$PSLTSCALE", {"Edit161", "VPORT", "Edit203", "Edit204"}},
      {"LINETYPE_3",
       {"Edit345", "Edit346", "Edit347", "Edit348", "Edit349", "Edit350", "Edit53", "Edit155",
        "Edit176", "Edit177", "Edit186", "Edit185", "Edit180", "Edit179", "LINETYPE_4"}},
      {"LAYER_5", {"Edit365", "Edit366", "Edit367", "Edit372", "LAYER_6"}},
      {"LAYER_8", {"Edit351", "Edit352", "Edit408", "Edit409", "STYLE_1", "Edit188"}},
      {"VIEW", {"Edit200", "Edit201", "Edit202", "Edit239"}},
      {"CONTROL_COTA",
       {"Edit414", "Edit415", "Edit416", "Edit417", "Edit418", "Edit419", "Edit420", "Edit421",
        "Edit422", "mts", "CONTROL_ALT", "Edit410"}},
      {"Edit413", {"Edit423"}},
      {"CONTROL_FLECHA_DISPOSICION", {"Edit485", "Edit486", "Edit487", "SPRACHE"}},
      {"SPRACHE",
       {"Edit488", "Edit489", "Edit490", "Edit491", "cms", "mts", "Edit492", "Edit494", "TIPO1",
        "CONTROL_CFG_VALORES_DEFAULT"}},
  };
  for (const auto& c : casos) EXPECT_EQ(tras(l, c.clave, c.valores.size()), c.valores) << c.clave;
  EXPECT_EQ(std::count(l.begin(), l.end(), "Edit493"), 0);
}

TEST_F(AjustesDXFPrueba, GuardarYCargarRestauraCadaCampo) {
  const TAjustesDXF a = distinto();
  a.Guarda("todo.had");
  EXPECT_NE(lee_bytes("todo.had").find("Hormig\xF3n"), std::string::npos);  // Windows-1252

  TAjustesDXF b;
  b.FijaTexto("Edit493", "propio");
  b.FijaMarcada(2, true);  // the file says "mts": the box is cleared
  b.Memo1 = {"antes", "CABECERA_ALLPLAN_FIN"};
  b.Carga(sistema("todo.had"));
  iguales(a, b);
  EXPECT_EQ(b.Texto("Edit493"), "propio");
  EXPECT_EQ(b.Edit1, sistema("todo.had"));
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(b.Marcada(n), a.Marcada(n)) << n;
  // The labels follow their fields after a load.
  EXPECT_EQ(b.Texto("Label445"), " v Edit181 ");
  EXPECT_EQ(b.Texto("Label461"), " v Edit409 ");
  EXPECT_EQ(b.Texto("Label469"), " v Edit408 ");
  // Memo1 is replaced, not added to, and loading again leaves one copy.
  EXPECT_EQ(b.Memo1, a.Memo1);
  b.Carga(sistema("todo.had"));
  EXPECT_EQ(b.Memo1, a.Memo1);
  EXPECT_TRUE(errores().empty());
}

// At start the current folder's "formato.had" is loaded; a program started from a folder without
// one takes the program folder's.
TEST_F(AjustesDXFPrueba, AlArrancarSeCargaElFormatoDeLaCarpetaActualODelPrograma) {
  const std::string programa_antes = CarpetaPrograma;
  std::filesystem::create_directory(host("programa"));
  TAjustesDXF del_programa;
  del_programa.FijaTexto("Edit410", "0.35");
  del_programa.Guarda(sistema("programa\\formato.had"));
  CarpetaPrograma = sistema("programa");

  carga_ajustes_dxf_inicio();
  EXPECT_EQ(AjustesDXF.Texto("Edit410"), "0.35");
  EXPECT_EQ(AjustesDXF.Edit1, sistema("programa\\formato.had"));

  TAjustesDXF propio;
  propio.FijaTexto("Edit410", "0.5");
  propio.Guarda("formato.had");
  carga_ajustes_dxf_inicio();
  EXPECT_EQ(AjustesDXF.Texto("Edit410"), "0.5");
  EXPECT_EQ(AjustesDXF.Edit1, "formato.had");
  CarpetaPrograma = programa_antes;
  EXPECT_TRUE(errores().empty());
}

TEST_F(AjustesDXFPrueba, LosBloquesSeLeenEnCualquierOrden) {
  const TAjustesDXF a = distinto();
  a.Guarda("orden.had");
  const Lineas l = parte(lee_bytes("orden.had"));
  // Cut the fixed part into its blocks and write them backwards, the Allplan part last.
  std::vector<Lineas> bloques;
  std::size_t i = 0;
  for (const BloqueHad& b : bloques_had()) {
    bloques.emplace_back(l.begin() + static_cast<std::ptrdiff_t>(i),
                         l.begin() + static_cast<std::ptrdiff_t>(i + 1 + b.campos.size()));
    i += 1 + b.campos.size();
  }
  Lineas otro;
  for (auto it = bloques.rbegin(); it != bloques.rend(); ++it)
    otro.insert(otro.end(), it->begin(), it->end());
  otro.insert(otro.end(), l.begin() + static_cast<std::ptrdiff_t>(i), l.end());
  ASSERT_EQ(otro.size(), l.size());
  escribe_bytes("orden.had", une(otro));

  TAjustesDXF b;
  b.Carga("orden.had");
  iguales(a, b);
  EXPECT_EQ(b.Memo1, a.Memo1);
  EXPECT_TRUE(errores().empty());
}

TEST_F(AjustesDXFPrueba, UnBloqueQueFaltaAvisaUnaVezYVaciaSusCampos) {
  const TAjustesDXF a = distinto();
  a.Guarda("base.had");
  const Lineas l = parte(lee_bytes("base.had"));
  const struct {
    const char* clave;  // its keyword line is removed, or given a trailing blank
    bool blanco_final;
    const char* primero;
    const char* ultimo;
  } casos[] = {
      {"CONTROL_VARIABLE", false, "Edit462", "Edit477"},
      {"VPORT", true, "Edit203", "Edit238"},
      {"$PLIMMAX", false, "Edit153", "Edit156"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clave);
    Lineas otro = l;
    const auto it = std::find(otro.begin(), otro.end(), c.clave);
    ASSERT_NE(it, otro.end());
    if (c.blanco_final)
      *it += " ";
    else
      otro.erase(it);
    escribe_bytes("falta.had", une(otro));
    avisos_registrados().limpia();
    TAjustesDXF b;
    b.Carga("falta.had");
    EXPECT_EQ(errores(), (std::vector<std::string>{std::string("No se encontró ") + c.clave +
                                                   " La version del archivo no es válida"}));
    EXPECT_EQ(b.Texto(c.primero), "");
    EXPECT_EQ(b.Texto(c.ultimo), "");
    // The other blocks load.
    EXPECT_EQ(b.Texto("Edit2"), a.Texto("Edit2"));
    EXPECT_EQ(b.Texto("Edit494"), a.Texto("Edit494"));
    EXPECT_EQ(b.Texto("Edit487"), a.Texto("Edit487"));
    EXPECT_EQ(b.Memo1, a.Memo1);
  }
}

TEST_F(AjustesDXFPrueba, LasCasillasSeFijanSoloConSusPalabras) {
  TAjustesDXF a;
  a.Guarda("casillas.had");
  const Lineas l = parte(lee_bytes("casillas.had"));
  const auto cota = std::find(l.begin(), l.end(), "CONTROL_COTA") - l.begin();
  const auto sprache = std::find(l.begin(), l.end(), "SPRACHE") - l.begin();
  const struct {
    std::ptrdiff_t linea;
    int casilla;
    const char* palabra;
    bool desde;  // the box before the load
    bool queda;
  } casos[] = {
      {cota + 10, 1, "cms", false, true},      {cota + 10, 1, "mts", true, false},
      {cota + 10, 1, "CMS", false, false},     {cota + 10, 1, "CMS", true, true},
      {cota + 10, 1, "cms ", false, false},    {cota + 10, 1, "", true, true},
      {sprache + 9, 4, "TIPO 2", false, true}, {sprache + 9, 4, "TIPO1", true, false},
      {sprache + 9, 4, "TIPO2", true, true},   {sprache + 9, 4, "cms", false, false},
      {sprache + 5, 2, "cms", false, true},    {sprache + 6, 3, "mts", true, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.palabra) + " " + std::to_string(c.casilla));
    Lineas otro = l;
    otro[static_cast<std::size_t>(c.linea)] = c.palabra;
    escribe_bytes("casillas.had", une(otro));
    TAjustesDXF b;
    b.FijaMarcada(c.casilla, c.desde);
    b.Carga("casillas.had");
    EXPECT_EQ(b.Marcada(c.casilla), c.queda);
  }
}

TEST_F(AjustesDXFPrueba, LaParteAllplanSinMarcasAcabaEnElFinalDelArchivo) {
  const TAjustesDXF a = distinto();
  a.Guarda("allplan.had");
  Lineas l = parte(lee_bytes("allplan.had"));
  const auto inicio = std::find(l.begin(), l.end(), "CABECERA_ALLPLAN_INICIO");
  ASSERT_NE(inicio, l.end());

  // No end marker (nor "END"): the lines up to the end of the file.
  Lineas sin_fin(l.begin(), inicio + 1);
  sin_fin.insert(sin_fin.end(), {"a", " b "});
  escribe_bytes("sin_fin.had", une(sin_fin));
  TAjustesDXF b;
  b.Carga("sin_fin.had");
  EXPECT_EQ(b.Memo1, (Lineas{"a", " b "}));
  EXPECT_TRUE(errores().empty());

  // Lines after the first end marker are not read.
  Lineas doble(l.begin(), inicio + 1);
  doble.insert(doble.end(), {"a", "CABECERA_ALLPLAN_FIN", "b", "CABECERA_ALLPLAN_FIN", "END"});
  escribe_bytes("doble.had", une(doble));
  b.Carga("doble.had");
  EXPECT_EQ(b.Memo1, (Lineas{"a", "CABECERA_ALLPLAN_FIN"}));

  // No start line: its message, and no lines.
  Lineas sin_inicio(l.begin(), inicio);
  escribe_bytes("sin_inicio.had", une(sin_inicio));
  b.Carga("sin_inicio.had");
  EXPECT_TRUE(b.Memo1.empty());
  EXPECT_EQ(errores(), (std::vector<std::string>{
                           "No se encontró CABECERA_ALLPLAN_INICIO La version del archivo no es "
                           "válida"}));
  EXPECT_EQ(b.Texto("Edit2"), a.Texto("Edit2"));
}

TEST_F(AjustesDXFPrueba, BusquedaDeClaves) {
  // A keyword on the last line without a break counts; the search goes on from where it stopped.
  escribe_bytes("c.had", "A\r\nB \r\nC\r\nB\r\nD");
  TArchivoTexto f;
  abre_lectura_had(f, "c.had");
  cabecera_had("B", f);
  EXPECT_EQ(f.lee_linea(), "D");
  EXPECT_TRUE(avisos().avisos.empty());
  cabecera_had("A", f);
  EXPECT_TRUE(f.fin_archivo());
  EXPECT_EQ(errores(),
            (std::vector<std::string>{"No se encontró A La version del archivo no es válida"}));
  f.cierra();
  abre_lectura_had(f, "c.had");
  cabecera_had("D", f);
  EXPECT_EQ(errores().size(), 1u);
}

TEST_F(AjustesDXFPrueba, MensajesDeAperturaYCreacion) {
  escribe_bytes("hay.had", "NAME\r\n");
  EXPECT_TRUE(existe_archivo_dxf("hay.had"));
  EXPECT_FALSE(existe_archivo_dxf("no_hay.had"));
  EXPECT_FALSE(existe_archivo_dxf("falta\\no_hay.had"));
  EXPECT_EQ(error_es_pendiente(), 0);
  EXPECT_TRUE(avisos().avisos.empty());

  TArchivoTexto f;
  abre_lectura_had(f, "no_hay.had");
  EXPECT_FALSE(f.abierto());
  EXPECT_EQ(avisos().avisos,
            (std::vector<Aviso>{
                {TipoAviso::ErrorOk,
                 "Error 2 (no existe el fichero) en la apertura del fichero no_hay.had"}}));
  avisos_registrados().limpia();
  fija_error_es(5);
  abre_lectura_had(f, "hay.had");
  EXPECT_TRUE(f.abierto());
  EXPECT_EQ(
      avisos().avisos,
      (std::vector<Aviso>{{TipoAviso::Mensaje,
                           "Error numero 5 (acceso denegado) antes de abrir el fichero hay.had"}}));
  f.cierra();

  avisos_registrados().limpia();
  crea_archivo_dxf(f, "falta\\x.had");
  EXPECT_FALSE(f.abierto());
  EXPECT_EQ(avisos().avisos,
            (std::vector<Aviso>{
                {TipoAviso::ErrorOk,
                 "Error numero 3 (no existe la carpeta) en la creación del fichero falta/x.had"}}));
  avisos_registrados().limpia();
  fija_error_es(4);
  crea_archivo_dxf(f, "nuevo.had");
  EXPECT_TRUE(f.abierto());
  EXPECT_EQ(avisos().avisos, (std::vector<Aviso>{{TipoAviso::Mensaje,
                                                  "Error numero 4 (demasiados ficheros abiertos) "
                                                  "antes de la creación del fichero nuevo.had"}}));
  f.cierra();

  // Saving where the file cannot be created: its message, then the first write ends the request.
  avisos_registrados().limpia();
  TAjustesDXF a;
  EXPECT_THROW(a.Guarda("falta\\g.had"), ErrorES);
  EXPECT_EQ(errores().size(), 1u);

  // Loading a file that is not there changes nothing and says nothing.
  avisos_registrados().limpia();
  a.FijaTexto("Edit3", "AC1009");
  a.Memo1 = {"m"};
  a.Carga("no_hay.had");
  EXPECT_EQ(a.Edit1, "no_hay.had");
  EXPECT_EQ(a.Texto("Edit3"), "AC1009");
  EXPECT_EQ(a.Memo1, Lineas{"m"});
  EXPECT_TRUE(avisos().avisos.empty());
}

}  // namespace
