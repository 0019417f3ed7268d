// The R12 DXF header written from the DXF settings and the end of the drawing file: every group
// code and value line against the layout of the header (fields set to their own names, so a value
// line shows which field it came from), the dash items of the line types, the callers' part, and
// real files (shipped "formato.had" with every entity kind) read, audited and drawn by ezdxf.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/cabecera_dxf.hpp"
#include "dxf/entidades_dxf.hpp"

namespace {

using Lineas = std::vector<std::string>;


std::string e(int n) { return "Edit" + std::to_string(n); }

// The fields of the number of dash items of the four line types.
const char* const kCampos73[] = {"Edit174", "Edit341", "Edit349", "Edit357"};

// Every field of the ".had" blocks set to its own name ("" with `vacios`), the "73" fields to n.
void rellena_ajustes(bool vacios, const std::vector<std::string>& n73) {
  reinicia_ajustes_dxf();
  for (const BloqueHad& b : bloques_had())
    for (const std::string& c : b.campos)
      if (c.rfind("CheckBox", 0) != 0) AjustesDXF.FijaTexto(c, vacios ? "" : c);
  for (int i = 0; i < 4; ++i) AjustesDXF.FijaTexto(kCampos73[i], n73[i]);
}

// The expected file, built from the layout of the header; a field stands for its current text.
class Esperado {
 public:
  void fijo(const std::string& codigo, const std::string& valor) {
    l.insert(l.end(), {codigo, valor});
  }
  void campo(const std::string& codigo, const std::string& c) { fijo(codigo, AjustesDXF.Texto(c)); }
  void campos(const std::vector<std::string>& codigos, int primero) {
    for (const std::string& c : codigos) campo(c, e(primero++));
  }
  void tabla(const std::string& nombre, const std::string& n) {
    fijo("0", "TABLE");
    fijo("2", nombre);
    fijo("70", n);
  }
  Lineas l;
};

// Group codes of the one-value HEADER variables other than 70.
std::map<std::string, std::string> codigos_cabecera() {
  std::map<std::string, std::string> m;
  const std::map<std::string, std::vector<std::string>> tabla = {
      {"1", {"$ACADVER", "$DIMBLK", "$DIMPOST", "$DIMAPOST", "$DIMBLK1", "$DIMBLK2", "$MENU"}},
      {"2", {"$DIMSTYLE", "$UCSNAME", "$PUCSNAME"}},
      {"5", {"$HANDSEED"}},
      {"6", {"$CELTYPE"}},
      {"7", {"$TEXTSTYLE"}},
      {"8", {"$CLAYER"}},
      {"50", {"$ANGBASE"}},
      {"62", {"$CECOLOR"}},
      {"40", {"$LTSCALE",    "$TEXTSIZE", "$TRACEWID",  "$DIMSCALE",  "$DIMASZ",    "$DIMEXO",
              "$DIMDLI",     "$DIMRND",   "$DIMDLE",    "$DIMEXE",    "$DIMTP",     "$DIMTM",
              "$DIMTXT",     "$DIMCEN",   "$DIMTSZ",    "$DIMALTF",   "$DIMLFAC",   "$DIMTVP",
              "$DIMTFAC",    "$DIMGAP",   "$SKETCHINC", "$FILLETRAD", "$ELEVATION", "$PELEVATION",
              "$THICKNESS",  "$CHAMFERA", "$CHAMFERB",  "$TDCREATE",  "$TDUPDATE",  "$TDINDWG",
              "$TDUSRTIMER", "$PDSIZE",   "$PLINEWID",  "$USERR1",    "$USERR2",    "$USERR3",
              "$USERR4",     "$USERR5"}}};
  for (const auto& [codigo, nombres] : tabla)
    for (const std::string& n : nombres) m[n] = codigo;
  return m;
}

Lineas cabecera_esperada(const std::vector<int>& trazos) {
  Esperado x;
  x.fijo("0", "SECTION");
  x.fijo("2", "HEADER");
  const auto codigos = codigos_cabecera();
  int setenta = 0;
  for (const VariableCabeceraDXF& v : variables_cabecera_dxf()) {
    x.fijo("9", v.nombre);
    if (v.campos.size() == 1) {
      const auto it = codigos.find(v.nombre);
      setenta += it == codigos.end();
      x.campo(it == codigos.end() ? "70" : it->second, v.campos[0]);
    } else {
      const char* const punto[] = {"10", "20", "30"};
      for (std::size_t i = 0; i < v.campos.size(); ++i) x.campo(punto[i], v.campos[i]);
    }
  }
  EXPECT_EQ(setenta, 64);
  x.fijo("0", "ENDSEC");
  x.fijo("0", "SECTION");
  x.fijo("2", "TABLES");

  x.tabla("VPORT", "2");
  x.fijo("0", "VPORT");
  x.fijo("2", "*ACTIVE");
  x.campo("70", "Edit203");
  x.campos({"10", "20", "11", "21", "12", "22", "13", "23", "14", "24", "15", "25",
            "16", "26", "36", "17", "27", "37", "40", "41", "42", "43", "44", "50",
            "51", "68", "69", "71", "72", "73", "74", "75", "76", "77", "78"},
           204);
  x.fijo("0", "ENDTAB");

  x.tabla("LTYPE", "4");
  const int primeros[] = {170, 337, 345, 353};
  const std::vector<std::vector<int>> dashes = {{268, 269, 272, 273, 322, 317, 316, 274},
                                                {187, 197, 198, 199, 267, 255, 254, 253},
                                                {53, 155, 176, 177, 186, 185, 180, 179},
                                                {359, 360, 167, 157, 166, 168, 169, 178}};
  for (int t = 0; t < 4; ++t) {
    x.fijo("0", "LTYPE");
    x.campos({"2", "70", "3", "72", "73", "40"}, primeros[t]);
    for (int k = 0; k < trazos[t]; ++k) x.campo("49", e(dashes[t][k]));
  }
  x.fijo("0", "ENDTAB");

  x.tabla("LAYER", "8");
  const int capas[8][4] = {{181, 182, 183, 184}, {361, 362, 363, 364}, {368, 369, 370, 371},
                           {375, 376, 377, 378}, {365, 366, 367, 372}, {373, 374, 379, 380},
                           {335, 336, 343, 344}, {351, 352, 408, 409}};
  for (const auto& c : capas) {
    x.fijo("0", "LAYER");
    x.campo("2", e(c[0]));
    x.campo("70", e(c[1]));
    x.campo("62", e(c[2]));
    x.campo("6", e(c[3]));
  }
  x.fijo("0", "ENDTAB");

  x.tabla("STYLE", "4");
  for (int primero : {188, 381, 390, 399}) {
    x.fijo("0", "STYLE");
    x.campos({"2", "70", "40", "41", "50", "71", "42", "3", "4"}, primero);
  }
  x.fijo("0", "ENDTAB");

  x.tabla("VIEW", "1");
  x.fijo("0", "VIEW");
  x.campos({"2", "70", "40"}, 200);
  x.campos({"41", "10", "20", "11", "21", "31", "12", "22", "32", "42", "43", "44", "50", "71"},
           239);
  x.fijo("0", "ENDTAB");
  x.tabla("UCS", "0");
  x.fijo("0", "ENDTAB");
  x.tabla("APPID", "1");
  x.fijo("0", "APPID");
  x.campos({"2", "70"}, 270);
  x.fijo("0", "ENDTAB");
  x.tabla("DIMSTYLE", "1");
  x.fijo("0", "DIMSTYLE");
  x.campos(
      {"2",  "70", "3",   "4",   "5",   "6",   "7",   "40",  "41",  "42",  "43",  "44",  "45", "46",
       "47", "48", "140", "141", "142", "143", "144", "145", "146", "147", "71",  "72",  "73", "74",
       "75", "76", "77",  "78",  "170", "171", "172", "173", "174", "175", "176", "177", "178"},
      275);
  x.fijo("0", "ENDTAB");
  x.fijo("0", "ENDSEC");
  x.fijo("0", "SECTION");
  x.fijo("2", "ENTITIES");
  return x.l;
}

// A Python with ezdxf, or "" when there is none.
std::string python_con(const std::string& modulos) {
  const std::string orden = "/usr/bin/python3 -c \"import " + modulos + "\" >/dev/null 2>&1";
  return std::system(orden.c_str()) == 0 ? "/usr/bin/python3" : "";
}

// Runs a Python script on the file with the extra arguments; true when it exits with 0.
bool ejecuta_guion(const std::string& python, const std::string& guion,
                   const std::filesystem::path& ruta, const std::string& argumentos = "") {
  const std::filesystem::path script = ruta.parent_path() / "guion.py";
  std::ofstream(script) << guion;
  const std::string orden =
      python + " '" + script.string() + "' '" + ruta.string() + "' " + argumentos;
  return std::system(orden.c_str()) == 0;
}

// Reads and audits the file; prints what it finds. Nothing the audit reports is accepted. The
// layers and the count of each entity kind must be those given ("CAPA;CAPA…" "TIPO=n;…").
const char* const kGuionLectura =
    "import sys, ezdxf\n"
    "d = ezdxf.readfile(sys.argv[1])\n"
    "a = d.audit()\n"
    "malos = [e.message for e in a.errors + a.fixes]\n"
    "for m in malos: print('auditoria:', m)\n"
    "capas = [l.dxf.name for l in d.layers]\n"
    "cuenta = {}\n"
    "for x in d.modelspace(): cuenta[x.dxftype()] = cuenta.get(x.dxftype(), 0) + 1\n"
    "print('version', d.dxfversion, 'capas', capas, 'entidades', cuenta)\n"
    "ok = d.dxfversion == 'AC1009' and not malos\n"
    "if len(sys.argv) > 2:\n"
    "    ok = ok and all(c in capas for c in sys.argv[2].split(';'))\n"
    "    pedidas = dict((k, int(v)) for k, v in (p.split('=') for p in sys.argv[3].split(';')))\n"
    "    ok = ok and cuenta == pedidas\n"
    "    usadas = set(x.dxf.layer for x in d.modelspace())\n"
    "    print('capas usadas', sorted(usadas))\n"
    "    ok = ok and usadas <= set(capas)\n"
    "sys.exit(0 if ok else 1)\n";

class CabeceraDXF : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
  }
  void TearDown() override {
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    PruebaConCarpeta::TearDown();
  }
  // The shipped settings file.
  static std::string formato_had() {
    return ruta_sistema(std::filesystem::path(CARPETA_PROGRAMA_PRUEBA) / "formato.had");
  }
  // The shipped settings, an entity file with every kind of entity, the header and the end.
  void dibujo_completo(const std::string& nombre) {
    AjustesDXF.Carga(formato_had());
    {
      TArchivoTexto ent;
      ent.asigna("dibujo-PLA.tmf");
      ASSERT_TRUE(ent.crea());
      Reg_AtribDXF a;
      a.Capa = "CONTORNO";
      escribe_linea_dxf(ent, a, 0, 0, 0, 10, 0, 0);
      a.Capa = "CONTORNO";
      escribe_linea_dxf(ent, a, 10, 0, 0, 10, 6, 0);
      a.Capa = "CONTORNO OCULTO";
      escribe_linea_dxf(ent, a, 0, 6, 0, 10, 6, 0);
      a.Capa = "EJES";
      a.Entero2 = 1;
      escribe_linea_dxf(ent, a, 5, -1, 0, 5, 7, 0);
      a.Capa = "NEOPRENOS";
      a.Entero2 = 0;
      escribe_circulo_dxf(ent, a, 5, 3, 0, 1.5);
      a.Capa = "COTAS";
      escribe_arco_dxf(ent, a, 5, 3, 0, 2.5, 30, 150);
      a.Capa = "NOTAS";
      a.AlturaTexto = 0.25;
      a.AnguloTexto = 0;
      escribe_texto_dxf(ent, "ALZADO ESTRIBO", a, 1, 7.5);
      a.Capa = "CUADROS(TEXTO)";
      a.AnguloTexto = 90;
      escribe_texto_dxf(ent, "Ø16a20 L=440", a, -1, 1);
      ent.cierra();
    }
    TArchivoTexto f;
    escribe_cabecera_dxf(f, nombre);
    completa_archivo_dxf(f, "dibujo-PLA.tmf");
  }
};

}  // namespace

TEST_F(CabeceraDXF, CadaLineaDeCodigoYCadaCampoEnSuSitio) {
  rellena_ajustes(false, {"0", "-3", "12", "3"});
  // A longer file of the same name is replaced.
  escribe_bytes("dibujo.dxf", std::string(100000, 'x'));
  TArchivoTexto f;
  escribe_cabecera_dxf(f, "dibujo.dxf");
  EXPECT_FALSE(f.abierto());
  EXPECT_EQ(f.nombre(), "dibujo.dxf");
  const Lineas l = lineas_host(host("dibujo.dxf"));
  const Lineas esperado = cabecera_esperada({0, 0, 8, 3});
  EXPECT_EQ(l, esperado);
  // Counted apart from the layout: 133 variables of 159 values.
  const auto fin_header = std::find(l.begin() + 1, l.end(), "ENDSEC");
  EXPECT_EQ(fin_header - l.begin() + 1, 4 + 133 * 2 + 159 * 2 + 2);
  // A few fields by hand: the limits, the paper-space limits, the last variable.
  const auto despues = [&](const std::string& variable, int n) {
    const auto it = std::find(l.begin(), l.end(), variable);
    return it == l.end() ? Lineas{} : Lineas(it + 1, it + 1 + n);
  };
  EXPECT_EQ(despues("$LIMMIN", 4), (Lineas{"10", "Edit10", "20", "Edit11"}));
  EXPECT_EQ(despues("$PLIMMIN", 4), (Lineas{"10", "Edit152", "20", "Edit154"}));
  EXPECT_EQ(despues("$PLIMMAX", 4), (Lineas{"10", "Edit153", "20", "Edit156"}));
  EXPECT_EQ(despues("$PSLTSCALE", 2), (Lineas{"70", "Edit161"}));
  EXPECT_EQ(despues("$HANDSEED", 2), (Lineas{"5", "Edit104"}));
  // Line type 3 ("12" items) writes eight dash lines, line type 4 three.
  EXPECT_EQ(despues("Edit348", 12), (Lineas{"73", "12", "40", "Edit350", "49", "Edit53", "49",
                                            "Edit155", "49", "Edit176", "49", "Edit177"}));
  EXPECT_EQ(despues("Edit356", 11), (Lineas{"73", "3", "40", "Edit358", "49", "Edit359", "49",
                                            "Edit360", "49", "Edit167", "0"}));
}

// The code each settings field is said to go out under is the code line before its value in a
// written header (every field set to its own name, every dash item written); a field the header
// does not write has none.
TEST_F(CabeceraDXF, CadaCampoDiceElCodigoConElQueSeEscribe) {
  rellena_ajustes(false, {"8", "8", "8", "8"});
  TArchivoTexto f;
  escribe_cabecera_dxf(f, "codigos.dxf");
  const Lineas l = lineas_host(host("codigos.dxf"));
  std::map<std::string, int> escritos;
  for (std::size_t i = 1; i < l.size(); i += 2) {
    const std::string& valor = l[i];
    if (valor.rfind("Edit", 0) != 0) continue;
    SCOPED_TRACE(valor);
    EXPECT_EQ(escritos.count(valor), 0u) << "escrito dos veces";
    escritos[valor] = std::stoi(l[i - 1]);
    EXPECT_EQ(codigo_grupo_ajuste_dxf(valor), escritos[valor]);
  }
  for (const char* c : kCampos73) EXPECT_EQ(codigo_grupo_ajuste_dxf(c), 73) << c;
  // 159 header values but $ACADVER's own field, and the tables.
  EXPECT_EQ(escritos.size() + 4, 159u + 36 + 4 * 14 + 8 * 4 + 4 * 9 + 17 + 2 + 41);
  EXPECT_EQ(escritos.at("Edit20"), 40);   // $LTSCALE
  EXPECT_EQ(escritos.at("Edit183"), 62);  // the colour of "Layer 0"
  EXPECT_EQ(escritos.at("Edit178"), 49);  // the last dash of line type 4
  for (const BloqueHad& b : bloques_had()) {
    for (const std::string& c : b.campos) {
      if (escritos.count(c) == 0 && std::find(std::begin(kCampos73), std::end(kCampos73), c) ==
                                        std::end(kCampos73)) {
        EXPECT_EQ(codigo_grupo_ajuste_dxf(c), -1) << c;
      }
    }
  }
  EXPECT_EQ(codigo_grupo_ajuste_dxf("Edit256"), -1);  // the UCS page
  EXPECT_EQ(codigo_grupo_ajuste_dxf("Edit414"), -1);  // a drawing parameter
}

TEST_F(CabeceraDXF, ConLosCamposVaciosSoloQuedanCodigosYNombres) {
  rellena_ajustes(true, {"0", "0", "0", "0"});
  TArchivoTexto f;
  escribe_cabecera_dxf(f, "vacio.dxf");
  const Lineas l = lineas_host(host("vacio.dxf"));
  ASSERT_EQ(l, cabecera_esperada({0, 0, 0, 0}));
  // The only value lines with text are the section, table and entry names, "*ACTIVE", the
  // table counts and the "73" fields.
  std::map<std::string, int> llenos;
  for (std::size_t i = 1; i < l.size(); i += 2)
    if (!l[i].empty()) ++llenos[l[i - 1] + " " + l[i]];
  const std::map<std::string, int> esperado = {
      {"0 SECTION", 3}, {"2 HEADER", 1},  {"2 TABLES", 1}, {"2 ENTITIES", 1}, {"0 ENDSEC", 2},
      {"0 TABLE", 8},   {"0 ENDTAB", 8},  {"2 VPORT", 1},  {"2 LTYPE", 1},    {"2 LAYER", 1},
      {"2 STYLE", 1},   {"2 VIEW", 1},    {"2 UCS", 1},    {"2 APPID", 1},    {"2 DIMSTYLE", 1},
      {"70 2", 1},      {"70 4", 2},      {"70 8", 1},     {"70 1", 3},       {"70 0", 1},
      {"0 VPORT", 1},   {"2 *ACTIVE", 1}, {"0 LTYPE", 4},  {"73 0", 4},       {"0 LAYER", 8},
      {"0 STYLE", 4},   {"0 VIEW", 1},    {"0 APPID", 1},  {"0 DIMSTYLE", 1}};
  std::map<std::string, int> sin_variables;
  for (const auto& [k, n] : llenos)
    if (k.rfind("9 $", 0) != 0) sin_variables[k] = n;
  EXPECT_EQ(sin_variables, esperado);
  EXPECT_EQ(llenos.size() - sin_variables.size(), 133u);
  // Without the callers' part the file ends after the opening of the entities.
  EXPECT_EQ(Lineas(l.end() - 4, l.end()), (Lineas{"0", "SECTION", "2", "ENTITIES"}));
}

TEST_F(CabeceraDXF, UnNumeroDeTrazosQueNoEsEnteroDetieneLaEscritura) {
  for (const std::string malo : {"", "2.5", "dos"}) {
    rellena_ajustes(false, {"1", malo, "0", "0"});
    TArchivoTexto f;
    EXPECT_THROW(escribe_cabecera_dxf(f, "roto.dxf"), ErrorConversion) << "'" << malo << "'";
    EXPECT_FALSE(f.abierto());
    // Written up to the faulty line type, and kept.
    const Lineas l = lineas_host(host("roto.dxf"));
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(Lineas(l.end() - 2, l.end()), (Lineas{"73", malo}));
  }
}

TEST_F(CabeceraDXF, UnArchivoQueNoSePuedeCrearAvisaYTerminaLaPeticion) {
  rellena_ajustes(true, {"0", "0", "0", "0"});
  TArchivoTexto f;
  EXPECT_THROW(escribe_cabecera_dxf(f, "falta\\dibujo.dxf"), ErrorES);
  ASSERT_EQ(avisos_registrados().avisos.size(), 1u);
  EXPECT_EQ(avisos_registrados().avisos[0].texto,
            "Error numero 3 (no existe la carpeta) en la creación del fichero falta/dibujo.dxf");
  EXPECT_FALSE(std::filesystem::exists(host("falta")));
}

TEST_F(CabeceraDXF, LaParteDelLlamadorCopiaLasEntidadesYCierraElArchivo) {
  rellena_ajustes(true, {"0", "0", "0", "0"});
  // The entity file's last line has no break; it is copied all the same.
  escribe_bytes("dib-PLA.tmf", "0\r\nLINE\r\n8\r\nEJES");
  TArchivoTexto f;
  escribe_cabecera_dxf(f, "dib-Est.dxf");
  const std::size_t n = lineas_host(host("dib-Est.dxf")).size();
  completa_archivo_dxf(f, "dib-PLA.tmf");
  EXPECT_FALSE(f.abierto());
  const Lineas l = lineas_host(host("dib-Est.dxf"));
  ASSERT_EQ(l.size(), n + 8);
  EXPECT_EQ(Lineas(l.end() - 8, l.end()),
            (Lineas{"0", "LINE", "8", "EJES", "0", "ENDSEC", "0", "EOF"}));
  EXPECT_TRUE(std::filesystem::exists(host("dib-PLA.tmf")));

  // A missing entity file: the opener's message, then the I/O error ends the request; the DXF
  // file is closed with what it has.
  TArchivoTexto g;
  escribe_cabecera_dxf(g, "otro.dxf");
  EXPECT_THROW(completa_archivo_dxf(g, "falta.tmf"), ErrorES);
  EXPECT_FALSE(g.abierto());
  ASSERT_EQ(avisos_registrados().avisos.size(), 1u);
  EXPECT_NE(avisos_registrados().avisos[0].texto.find("falta.tmf"), std::string::npos);
}

TEST_F(CabeceraDXF, ElFormatoDistribuidoSeCargaYSeGuardaIgual) {
  AjustesDXF.Carga(formato_had());
  EXPECT_TRUE(avisos_registrados().avisos.empty());
  EXPECT_EQ(AjustesDXF.Texto("Edit3"), "AC1009");
  EXPECT_EQ(AjustesDXF.Memo1.back(), "CABECERA_ALLPLAN_FIN");
  AjustesDXF.Guarda("copia.had");
  EXPECT_EQ(lee_bytes("copia.had"), [] {
    std::ifstream f(std::filesystem::path(CARPETA_PROGRAMA_PRUEBA) / "formato.had",
                    std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }());
}

TEST_F(CabeceraDXF, ElDibujoConElFormatoDistribuidoSeLeeYAuditaLimpio) {
  dibujo_completo("dibujo-Est.dxf");
  const std::string python = python_con("ezdxf");
  if (python.empty()) GTEST_SKIP() << "python3-ezdxf no está instalado: no se lee el DXF";
  EXPECT_TRUE(ejecuta_guion(python, kGuionLectura, host("dibujo-Est.dxf"),
                            "'0;CONTORNO;OCULTO;EJES;COTAS;TEXTOS;NEOPRENOS;AUXILIAR' "
                            "'LINE=4;CIRCLE=1;ARC=1;TEXT=2'"));
}

// With no settings loaded the reals of the header are empty lines, which ezdxf's document reader
// (and its recovery reader) refuse as numbers; the file is still a complete sequence of group
// codes and values, which its tag reader goes through to the end.
TEST_F(CabeceraDXF, UnFormatoVacioSalvoLosTrazosDaUnArchivoDeGruposCompleto) {
  rellena_ajustes(true, {"0", "0", "0", "0"});
  TArchivoTexto f;
  escribe_cabecera_dxf(f, "vacio.dxf");
  escribe_bytes("vacio.tmf", "");
  completa_archivo_dxf(f, "vacio.tmf");
  const std::string python = python_con("ezdxf");
  if (python.empty()) GTEST_SKIP() << "python3-ezdxf no está instalado: no se lee el DXF";
  EXPECT_TRUE(ejecuta_guion(
      python,
      "import sys\n"
      "from ezdxf.lldxf.tagger import ascii_tags_loader\n"
      "with open(sys.argv[1], encoding='cp1252') as f: g = list(ascii_tags_loader(f))\n"
      "sec = [g[i + 1].value for i, t in enumerate(g) if t == (0, 'SECTION')]\n"
      "tablas = [g[i + 1].value for i, t in enumerate(g) if t == (0, 'TABLE')]\n"
      "print(len(g), sec, tablas)\n"
      "ok = sec == ['HEADER', 'TABLES', 'ENTITIES'] and g[-2:] == [(0, 'ENDSEC'), (0, 'EOF')]\n"
      "ok = ok and tablas == ['VPORT', 'LTYPE', 'LAYER', 'STYLE', 'VIEW', 'UCS', 'APPID',\n"
      "                       'DIMSTYLE']\n"
      "sys.exit(0 if ok else 1)\n",
      host("vacio.dxf")));
}

TEST_F(CabeceraDXF, ElDibujoSePintaConEzdxfYMatplotlib) {
  dibujo_completo("dibujo-Est.dxf");
  const std::string python = python_con("ezdxf, matplotlib");
  if (python.empty())
    GTEST_SKIP() << "python3-matplotlib o python3-ezdxf no están instalados: no se pinta el DXF";
  const char* const guion =
      "import sys, ezdxf, matplotlib\n"
      "matplotlib.use('Agg')\n"
      "import matplotlib.pyplot as plt\n"
      "from ezdxf.addons.drawing import matplotlib as mpl\n"
      "d = ezdxf.readfile(sys.argv[1])\n"
      "png = sys.argv[1] + '.png'\n"
      "mpl.qsave(d.modelspace(), png, bg='#FFFFFF')\n"
      "img = plt.imread(png)\n"
      "fondo = img[0, 0, :3]\n"
      "distintos = int((abs(img[:, :, :3] - fondo).sum(axis=2) > 0.1).sum())\n"
      "print('pixeles', img.shape, 'dibujados', distintos)\n"
      "sys.exit(0 if distintos > 100 else 1)\n";
  EXPECT_TRUE(ejecuta_guion(python, guion, host("dibujo-Est.dxf")));
}

// A drawing whose entities use layers the eight settings layers lack, one of them in two
// spellings and one settings layer in another case: the LAYER table gets one entry per layer
// (its count says so) and every entity names its layer with the table's spelling.
TEST_F(CabeceraDXF, CadaCapaUsadaEstaEnLaTablaConUnaSolaGrafia) {
  AjustesDXF.Carga(formato_had());
  {
    TArchivoTexto ent;
    ent.asigna("capas-PLA.tmf");
    ASSERT_TRUE(ent.crea());
    Reg_AtribDXF a;
    double y = 0;
    for (const char* capa : {"CONTORNO", "seccion", "5", "Def_Longitudinal", "def_longitudinal",
                             "ejes", "Def_Transversal", "seccion"}) {
      a.Capa = capa;
      escribe_linea_dxf(ent, a, 0, y, 0, 10, y, 0);
      y += 1;
    }
    ent.cierra();
  }
  ensambla_dxf_entidades("capas-PLA.tmf", "capas-Est.dxf", [] { FAIL(); });
  EXPECT_FALSE(std::filesystem::exists(host("capas-PLA.tmf")));

  const Lineas l = lineas_host(host("capas-Est.dxf"));
  Lineas tabla, usadas;
  std::string cuenta;
  bool en_capas = false, en_entidades = false;
  for (std::size_t i = 0; i + 1 < l.size(); i += 2) {
    const std::string codigo = l[i].substr(l[i].find_first_not_of(' '));
    if (codigo == "2" && l[i + 1] == "LAYER" && i > 0 && l[i - 1] == "TABLE") {
      en_capas = true;
      cuenta = l[i + 3];
    } else if (codigo == "0" && l[i + 1] == "ENDTAB") {
      en_capas = false;
    } else if (codigo == "2" && l[i + 1] == "ENTITIES") {
      en_entidades = true;
    } else if (en_capas && codigo == "2") {
      tabla.push_back(l[i + 1]);
    } else if (en_entidades && codigo == "8") {
      usadas.push_back(l[i + 1]);
    }
  }
  EXPECT_EQ(tabla, (Lineas{"0", "CONTORNO", "OCULTO", "EJES", "COTAS", "TEXTOS", "NEOPRENOS",
                           "AUXILIAR", "seccion", "5", "Def_Longitudinal", "Def_Transversal"}));
  EXPECT_EQ(cuenta, std::to_string(tabla.size()));
  EXPECT_EQ(usadas, (Lineas{"CONTORNO", "seccion", "5", "Def_Longitudinal", "Def_Longitudinal",
                            "EJES", "Def_Transversal", "seccion"}));

  const std::string python = python_con("ezdxf");
  if (python.empty()) GTEST_SKIP() << "python3-ezdxf no está instalado: no se lee el DXF";
  EXPECT_TRUE(ejecuta_guion(python, kGuionLectura, host("capas-Est.dxf"),
                            "'seccion;5;Def_Longitudinal;Def_Transversal' 'LINE=8'"));
}
