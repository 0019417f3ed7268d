// The numbers of the DXF settings window: every setting the drawing code reads as a number, and
// every value the DXF header and tables hold under a numeric group code, is refused by its
// caption and page when it is not one number of its range (leaving the pages, saving, locking
// them), with nothing else done; as typed, only a text that reads well reaches the store, in a
// form the drawing code reads as the typed value, and a dimension drawn then sits where the typed
// sizes put it by hand; a header value typed reaches a drawing as the number a DXF reader (ezdxf)
// reads back, a slip never; a file edited by hand keeps its texts and the drawing code's own
// message.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/shell/cotas_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/shell/ventanas/numeros_ajustes_dxf.hpp"
#include "drawings/shell/ventanas/propiedades_dxf_ventana.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/cabecera_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"
#include "dxf/tests/ayuda_entidades_dxf.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/servicios.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace {

using prueba_campos::CampoTecleado;

class NumerosPropiedadesDxf : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_ajustes_dxf();
    reinicia_menu_planos();
    reinicia_contador_entidades_dxf();
    EscalaDibujo = 1.0;
    CierraVentanasPlanos = nullptr;
    ui::instala_servicios(&srv);
  }
  void TearDown() override {
    ui::instala_servicios(nullptr);
    fija_separador_decimal_sistema('.');
    CierraVentanasPlanos = nullptr;
    reinicia_ajustes_dxf();
    reinicia_menu_planos();
    reinicia_contador_entidades_dxf();
    PruebaConCarpeta::TearDown();
  }
  // The window as the suite creates it, shown with its pages open for editing.
  void abre_ventana() {
    ventana = std::make_unique<Tform_dxf_properties>();
    ventana->inicia();
    srv.respuestas.push_back(ui::mrOk);
    ventana->BitBtn4->Click();
    ventana->Show();
    srv.limpia();
  }
  ui::Edit& edit(const std::string& campo) {
    ui::Edit* e = ventana->CampoEdit(campo);
    EXPECT_NE(e, nullptr) << campo;
    return *e;
  }
  std::string pagina_activa() const { return ventana->TabbedNotebook1->ActivePage()->Caption; }
  // The shipped settings file in the current folder, where the window loads it from.
  void copia_formato_distribuido() const {
    std::filesystem::copy_file(std::filesystem::path(RAIZ_FUENTES) / "data" / "formato.had",
                               host("formato.had"));
  }

  // A horizontal dimension of length 2 from (0, 0), row 1, read back.
  std::vector<EntidadDxfLeida> cota() {
    TArchivoTexto f;
    f.asigna("cota.dxf");
    EXPECT_TRUE(f.crea());
    Reg_AtribDXF atrib;
    acota_horizontal_sup(f, 0, 0, atrib, 2.0, 0.0, 0.0, 0, 0, 1);
    f.cierra();
    return lee_entidades_dxf(lee_bytes("cota.dxf"));
  }

  ui::ServiciosRegistrados srv;
  std::unique_ptr<Tform_dxf_properties> ventana;
};

// A real from 0 to 256 (a colour the label drawer rounds).
CampoTecleado color_real(const std::string& campo) {
  return {campo, "un número entre 0 y 256", "un número entre 0 y 256", true, false};
}

struct NumeroEsperado {
  std::string campo;
  CampoTecleado admite;
  std::string pagina;
};

// The values every drawing's DXF header and tables hold under a numeric group code, as the user
// reads them: the caption beside the field, X, Y or Z of a point (its code 1x, 2x, 3x) or its
// place in another row of several values, the page, and the column on the pages of several
// columns alike. Fields already in `m` stay as they are.
void anade_numeros_dxf(std::map<std::string, NumeroEsperado>& m) {
  using namespace prueba_campos;
  using Clase = CampoTecleado (*)(const std::string&);
  const Clase color = [](const std::string& n) { return entero_de(n, 0, 256); };
  const Clase color_capa = [](const std::string& n) { return entero_de(n, -255, 255); };
  const Clase entero16 = [](const std::string& n) { return entero_de(n, -32768, 32767); };
  // Where the group code says too little: scales, view sizes, text heights and width factors
  // > 0; lengths and widths that may be nothing >= 0; the colours written as integers.
  const std::map<std::string, Clase> por_rotulo = {
      {"$LTSCALE", positivo},           {"$TEXTSIZE", positivo},
      {"$DIMTXT", positivo},            {"dimtxt", positivo},
      {"view height", positivo},        {"view aspect ratio", positivo},
      {"view width", positivo},         {"lens lenght", positivo},
      {"lens length", positivo},        {"width factor", positivo},
      {"last height used", positivo},   {"$TRACEWID", no_negativo},
      {"$DIMSCALE", no_negativo},       {"dimscale", no_negativo},
      {"$DIMASZ", no_negativo},         {"dimasz", no_negativo},
      {"$PLINEWID", no_negativo},       {"total pattern length", no_negativo},
      {"fixed text height", no_negativo}, {"$DIMCLRD", color},
      {"$DIMCLRE", color},              {"$DIMCLRT", color},
      {"dimclrd", color},               {"dimclre", color},
      {"dimclrt", color},               {"color number, negative if is off", color_capa}};
  const std::set<std::string> por_columna = {"LTYPE", "LAYER", "STYLE"};
  for (const PaginaAjustesDXF& pagina : paginas_ajustes_dxf()) {
    for (std::size_t col = 0; col < pagina.columnas.size(); ++col) {
      for (const FilaAjustesDXF& fila : pagina.columnas[col]) {
        for (std::size_t i = 0; i < fila.campos.size(); ++i) {
          const std::string& campo = fila.campos[i];
          const int codigo = codigo_grupo_ajuste_dxf(campo);
          // DXF reals 10 to 59 and 140 to 149, the colour 62, 16-bit integers 60 to 79 and 170
          // to 179; other codes hold names and texts.
          Clase clase = nullptr;
          if (codigo == 62)
            clase = color;
          else if ((codigo >= 10 && codigo <= 59) || (codigo >= 140 && codigo <= 149))
            clase = cualquiera;
          else if ((codigo >= 60 && codigo <= 79) || (codigo >= 170 && codigo <= 179))
            clase = entero16;
          if (clase == nullptr || m.count(campo) > 0) continue;
          if (const auto r = por_rotulo.find(fila.rotulo); r != por_rotulo.end()) clase = r->second;
          std::string nombre = fila.rotulo;
          if (fila.campos.size() > 1)
            nombre += codigo < 40 ? std::string(" (") + "XYZ"[codigo / 10 - 1] + ")"
                                  : " (" + std::to_string(i + 1) + ")";
          nombre += ", página " + pagina.titulo;
          if (por_columna.count(pagina.titulo) > 0) nombre += ", columna " + std::to_string(col + 1);
          m[campo] = {campo, clase(nombre), pagina.titulo};
        }
      }
    }
  }
}

// Every numeric setting, as the user reads it: first those the drawing code reads as numbers.
std::map<std::string, NumeroEsperado> numeros_esperados() {
  using namespace prueba_campos;
  std::vector<NumeroEsperado> v;
  const auto en = [&v](const std::string& pagina, const std::string& sufijo) {
    return [&v, pagina, sufijo](const std::string& campo, const std::string& rotulo,
                                CampoTecleado (*clase)(const std::string&)) {
      v.push_back({campo, clase(rotulo + ", página " + pagina + sufijo), pagina});
    };
  };
  const auto color = [](const std::string& nombre) { return entero_de(nombre, 0, 256); };
  const auto trazos = [](const std::string& nombre) { return entero_de(nombre, 0, 8); };
  const char* const tipos[] = {"Edit174", "Edit341", "Edit349", "Edit357"};
  for (int i = 0; i < 4; ++i)
    en("LTYPE", ", columna " + std::to_string(i + 1))(tipos[i], "number of dash length items",
                                                       trazos);
  const auto textos = en("CONFIGURACION DE TEXTOS", "");
  textos("Edit410", "Altura 1(cotas)", positivo);
  textos("Edit411", "Altura 2(corte)", positivo);
  textos("Edit412", "Altura 3(notas)", positivo);
  textos("Edit413", "Altura 4(título)", positivo);
  for (int i = 5; i <= 10; ++i)
    textos("Edit" + std::to_string(418 + i), "Altura " + std::to_string(i), positivo);
  const auto cotas = en("CONFIGURACION DE COTAS", "");
  cotas("Edit414", "AV_0", no_negativo);
  cotas("Edit415", "AV_1", no_negativo);
  cotas("Edit416", "AV_2", no_negativo);
  cotas("Edit417", "SP_0", no_negativo);
  cotas("Edit418", "AV_3", no_negativo);
  cotas("Edit419", "ALT_0", positivo);
  cotas("Edit420", "CLR_0", color);
  cotas("Edit421", "CLR_1", color);
  cotas("Edit422", "CLR_T", color);
  const auto flechas = en("CONFIGURACION DE FLECHAS", "");
  flechas("Edit429", "FL_0", no_negativo);
  flechas("Edit430", "FL_1", no_negativo);
  flechas("Edit431", "FL_2", no_negativo);
  flechas("Edit432", "FL_3", no_negativo);
  flechas("Edit433", "CLR_0", color);
  flechas("Edit434", "LF_0", no_negativo);
  flechas("Edit435", "LF_1", no_negativo);
  flechas("Edit478", "FL_a", no_negativo);
  flechas("Edit479", "FL_b", no_negativo);
  flechas("Edit480", "FL_c", no_negativo);
  flechas("Edit481", "FL_d", no_negativo);
  flechas("Edit482", "FL_e", color);
  flechas("Edit484", "FL_g", positivo);
  flechas("Edit485", "FL_aa", no_negativo);
  flechas("Edit486", "FL_bb", no_negativo);
  flechas("Edit487", "FL_cc", color_real);
  for (int c = 1; c <= 2; ++c) {
    const auto cuadro = en("CONFIGURACION CUADROS", ", columna " + std::to_string(c));
    const int primero = c == 1 ? 436 : 447;
    const int tamanos = c == 1 ? 6 : 4;
    int n = primero;
    for (int k = 0; k < tamanos; ++k)
      cuadro("Edit" + std::to_string(n++), "CDR_" + std::to_string(k), positivo);
    cuadro("Edit" + std::to_string(n++), "ALT_0", positivo);
    cuadro("Edit" + std::to_string(n++), "ALT_1", positivo);
    cuadro("Edit" + std::to_string(n++), "CLR_0", color);
    cuadro("Edit" + std::to_string(n++), "CLR_1", color);
  }
  const auto armadura = en("COFIGURACION DE COTAS ARMADURA", "");
  armadura("Edit456", "Altura de Texto", positivo);
  armadura("Edit457", "Color de Texto", color);
  armadura("Edit458", "Color línea Flecha", color);
  armadura("Edit459", "Longitud línea Flecha", no_negativo);
  armadura("Edit460", "Color de Cota", color);
  armadura("Edit461", "Longitud de línea corte", no_negativo);
  armadura("Edit462", "Color barras", color);
  armadura("Edit463", "Color textos", color);
  armadura("Edit464", "Color círculos", color);
  armadura("Edit465", "Altura etiquetas", positivo);
  armadura("Edit466", "Altura medidas", positivo);
  armadura("Edit467", "Color flechas", color);
  const char* const marcas[] = {"Marca: avance",  "Marca: hombro", "Marca: subida",
                                "Marca: separación", "Marca: radio", "Corte: vértice",
                                "Corte: tallo",   "Corte: hombro", "Corte: separación",
                                "Corte: radio"};
  for (int k = 0; k < 10; ++k) armadura("Edit" + std::to_string(468 + k), marcas[k], no_negativo);
  en("PROPIEDADES PARA MUROS", "")("Edit494", "ALTURA MAXIMA SIN ESPERA", no_negativo);
  std::map<std::string, NumeroEsperado> m;
  for (NumeroEsperado& e : v) m[e.campo] = std::move(e);
  anade_numeros_dxf(m);
  return m;
}

// Every number typed wrong over the shipped settings and "ATRAS": the refusal alone, by caption
// and page, on its page; the window stays, the store keeps its text. The window's table holds
// them in the order of the pages, columns and rows.
TEST_F(NumerosPropiedadesDxf, CadaNumeroRechazaAlSalirLoQueNoEsDeSuRangoNombrandolo) {
  copia_formato_distribuido();
  abre_ventana();
  const std::map<std::string, NumeroEsperado> esperados = numeros_esperados();
  std::vector<std::string> orden, tabla;
  for (const PaginaAjustesDXF& p : paginas_ajustes_dxf())
    for (const auto& columna : p.columnas)
      for (const FilaAjustesDXF& f : columna)
        for (const std::string& c : f.campos)
          if (esperados.count(c) > 0) orden.push_back(c);
  for (const NumeroAjusteDXF& n : numeros_ajustes_dxf()) tabla.push_back(n.campo);
  ASSERT_EQ(tabla, orden);
  ASSERT_EQ(tabla.size(), esperados.size());
  for (const std::string& campo : tabla) {
    const NumeroEsperado& e = esperados.at(campo);
    SCOPED_TRACE(e.campo);
    const std::string guardado = AjustesDXF.Texto(e.campo);
    prueba_campos::comprueba_deslices(srv, edit(e.campo), e.admite, [&] {
      ventana->BitBtn1->Click();
      EXPECT_TRUE(ventana->Visible);
      EXPECT_EQ(pagina_activa(), e.pagina);
    });
    EXPECT_EQ(AjustesDXF.Texto(e.campo), guardado);
  }
  // The captions a refusal names the bar-drawing fields by stand beside them on their page.
  std::vector<std::string> rotulos;
  const std::function<void(const ui::Control&)> recoge = [&](const ui::Control& c) {
    if (c.tipo() == ui::Tipo::Label) rotulos.push_back(c.Caption);
    for (const ui::Control* h : c.Controls()) recoge(*h);
  };
  recoge(*ventana);
  for (const char* r : {"Color barras", "Altura etiquetas", "Marca: radio", "Corte: radio"})
    EXPECT_NE(std::find(rotulos.begin(), rotulos.end(), r), rotulos.end()) << r;
  // With every field back to what the store holds, "ATRAS" closes.
  ventana->BitBtn1->Click();
  EXPECT_FALSE(ventana->Visible);
}

// A number typed wrong stops "GUARDAR" before its dialog (no file), "Salir" and the lock of
// "MODIFICAR"; typed right, each goes on.
TEST_F(NumerosPropiedadesDxf, GuardarSalirYBloquearRechazanElNumeroMalTecleado) {
  abre_ventana();
  int cierres = 0;
  CierraVentanasPlanos = [&] { ++cierres; };
  const std::string rechazo = prueba_campos::rechazo(
      "Altura 4(título), página CONFIGURACION DE TEXTOS", "0,25",
      "un número mayor que 0 (el separador decimal es el punto)");
  edit("Edit413").escribe("0,25");
  ventana->TabbedNotebook1->SetActivePageIndex(0);

  ventana->SpeedButton2->Click();
  EXPECT_EQ(srv.avisos(), std::vector<std::string>{rechazo});
  EXPECT_TRUE(srv.de_clase(ui::ClasePedido::Guardar).empty());
  EXPECT_EQ(pagina_activa(), "CONFIGURACION DE TEXTOS");
  ventana->Exit1->Click();
  ventana->BitBtn4->Click();
  EXPECT_TRUE(ventana->Visible);
  EXPECT_EQ(cierres, 0);
  EXPECT_TRUE(ventana->TabbedNotebook1->Enabled);
  EXPECT_EQ(srv.avisos(), std::vector<std::string>(3, rechazo));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(host("")),
                          std::filesystem::directory_iterator{}),
            0);

  edit("Edit413").escribe("0.25");
  srv.archivos.push_back(sistema("FORMATO.HAD"));
  ventana->SpeedButton2->Click();
  EXPECT_TRUE(std::filesystem::exists(host("FORMATO.HAD")));
  ventana->BitBtn4->Click();
  EXPECT_FALSE(ventana->TabbedNotebook1->Enabled);
  ventana->Exit1->Click();
  EXPECT_FALSE(ventana->Visible);
  EXPECT_EQ(cierres, 1);
}

// As typed: a slip is marked and never reaches the store; a good text does, in a form the drawing
// code reads as the typed value; a dimension then lies where the typed sizes put it by hand.
TEST_F(NumerosPropiedadesDxf, SoloLoQueSeLeeBienLlegaALosDibujos) {
  abre_ventana();
  for (const char* desliz : {"abc", "8 0", "2,5", "", "-0.1", "1e300", "-"}) {
    SCOPED_TRACE(desliz);
    edit("Edit414").escribe(desliz);
    EXPECT_TRUE(ui::campo_marcado(edit("Edit414")));
    EXPECT_EQ(AjustesDXF.Texto("Edit414"), "0.30");
  }
  EXPECT_TRUE(srv.avisos().empty());

  // Good texts as the drawing code reads them: a whole colour typed with a point becomes whole.
  struct Caso {
    const char* campo;
    const char* tecleado;
    const char* guardado;
  };
  for (const Caso& c : {Caso{"Edit414", " 0.4 ", " 0.4 "}, Caso{"Edit417", "25e-2", "25e-2"},
                        Caso{"Edit420", "5.0", "5"}, Caso{"Edit415", "0.05", "0.05"}}) {
    SCOPED_TRACE(c.campo);
    edit(c.campo).escribe(c.tecleado);
    EXPECT_FALSE(ui::campo_marcado(edit(c.campo)));
    EXPECT_EQ(AjustesDXF.Texto(c.campo), c.guardado);
  }
  // Row 1 of a dimension over y = 0: the extension lines from SP_0 = 0.25 up to
  // SP_0 + AV_0 + AV_1 = 0.25 + 0.4 + 0.05 = 0.70, the dimension line at 0.25 + 0.4 = 0.65 running
  // AV_1 beyond both ends, in colour CLR_0 = 5.
  const std::vector<EntidadDxfLeida> e = cota();
  ASSERT_GE(e.size(), 3u);
  EXPECT_NEAR(e[0].y1, 0.25, 1e-4);
  EXPECT_NEAR(e[0].y2, 0.70, 1e-4);
  EXPECT_NEAR(e[1].x1, -0.05, 1e-4);
  EXPECT_NEAR(e[1].x2, 2.05, 1e-4);
  EXPECT_NEAR(e[1].y1, 0.65, 1e-4);
  EXPECT_NEAR(e[1].y2, 0.65, 1e-4);
  EXPECT_EQ(e[0].color, 5);
  // "5.0" shown beside the stored "5" is no refusal: the pages lock where they were.
  ventana->TabbedNotebook1->SetActivePageIndex(0);
  ventana->BitBtn4->Click();
  EXPECT_FALSE(ventana->TabbedNotebook1->Enabled);
  EXPECT_EQ(ventana->TabbedNotebook1->ActivePageIndex(), 0);
  EXPECT_TRUE(srv.avisos().empty());

  // Where the comma is the separator, a point typed is still the decimal point: the store gets
  // the text the drawing code reads.
  fija_separador_decimal_sistema(',');
  edit("Edit414").escribe("0.5");
  EXPECT_EQ(AjustesDXF.Texto("Edit414"), "0,5");
  EXPECT_EQ(convierte_real_sistema(AjustesDXF.Texto("Edit414")), 0.5);
}

// A file edited by hand keeps its text: shown marked, left by "ATRAS", and the drawing code stops
// on it with its own message naming it. Closed from its frame, the window gives a refused field
// the store's text back.
TEST_F(NumerosPropiedadesDxf, UnArchivoEditadoAManoLlegaALosDibujosComoEsta) {
  TAjustesDXF a;
  a.FijaTexto("Edit414", "abc");
  a.Guarda("formato.had");
  abre_ventana();
  EXPECT_EQ(edit("Edit414").Text, "abc");
  EXPECT_TRUE(ui::campo_marcado(edit("Edit414")));
  EXPECT_FALSE(ui::campo_marcado(edit("Edit415")));
  try {
    cota();
    ADD_FAILURE() << "la cota se dibujó";
  } catch (const ErrorConversion& e) {
    EXPECT_STREQ(e.what(), "'abc' no es un valor real válido");
  }

  edit("Edit415").escribe("xyz");
  ventana->Close();
  EXPECT_FALSE(ventana->Visible);
  EXPECT_EQ(edit("Edit415").Text, "0.05");
  EXPECT_FALSE(ui::campo_marcado(edit("Edit415")));
  EXPECT_EQ(edit("Edit414").Text, "abc");
  EXPECT_TRUE(srv.avisos().empty());

  ventana->Show();
  ventana->BitBtn1->Click();
  EXPECT_FALSE(ventana->Visible);
  EXPECT_TRUE(srv.avisos().empty());
}

// What the window stores for a good text reads back as that value with the drawing code's
// conversions, for every numeric setting and both separators; a value of the DXF header is stored
// as a DXF value line holds a number: the point, no blanks.
TEST_F(NumerosPropiedadesDxf, ElTextoGuardadoSeLeeComoElValorTecleado) {
  for (const char separador : {'.', ','}) {
    fija_separador_decimal_sistema(separador);
    std::vector<std::string> textos = {"7", "7.0", " 7 ", "\t7", "7e0"};
    if (separador == ',') textos.push_back("7,0");
    for (const NumeroAjusteDXF& n : numeros_ajustes_dxf()) {
      for (const std::string& texto : textos) {
        SCOPED_TRACE(n.campo + " \"" + texto + "\" " + separador);
        double valor = 0;
        ASSERT_EQ(ui::interpreta_campo(texto, n.admite, valor), ui::LecturaCampo::Valida);
        const std::string t = texto_ajuste_numerico(n, texto, valor);
        if (n.codigo >= 0) {
          double real = 0;
          EXPECT_TRUE(convierte_real(t, real)) << t;
          EXPECT_EQ(real, 7.0);
          int entero = 0;
          if (n.admite.entero) {
            EXPECT_TRUE(convierte_entero(t, entero) && entero == 7) << t;
          }
        }
        if (n.admite.entero) {
          EXPECT_EQ(convierte_entero_sistema(t), 7);
        } else if (n.codigo < 0) {
          EXPECT_EQ(convierte_real_sistema(t), 7.0);
        }
      }
    }
  }
}

// Where the comma is the separator, header and table values typed with it (and blanks, and a
// whole colour typed "5.0") reach a drawing as the numbers typed: the DXF reader reads the file
// clean and finds them. Slips typed after them are marked, stop "GUARDAR" (no file written) and
// never reach a drawing, which keeps the values typed well.
TEST_F(NumerosPropiedadesDxf, LaCabeceraTecleadaLlegaAlDibujoComoNumerosYUnDeslizNunca) {
  copia_formato_distribuido();
  abre_ventana();
  // The shipped values all lie in their ranges.
  for (const NumeroAjusteDXF& n : numeros_ajustes_dxf())
    EXPECT_FALSE(ui::campo_marcado(edit(n.campo))) << n.nombre << " = " << edit(n.campo).Text;

  fija_separador_decimal_sistema(',');
  struct Caso {
    const char* campo;
    const char* tecleado;
    const char* guardado;
  };
  // $LTSCALE, $INSBASE's Y, $DIMCLRD, the colour of layer CONTORNO, the first dash and the total
  // pattern length of line type TRAZOS.
  for (const Caso& c : {Caso{"Edit20", "2,5", "2.5"}, Caso{"Edit5", " -3,25 ", "-3.25"},
                        Caso{"Edit67", "5.0", "5"}, Caso{"Edit363", " 4 ", "4"},
                        Caso{"Edit187", "0,25", "0.25"}, Caso{"Edit342", "0,35", "0.35"}}) {
    SCOPED_TRACE(c.campo);
    edit(c.campo).escribe(c.tecleado);
    EXPECT_FALSE(ui::campo_marcado(edit(c.campo)));
    EXPECT_EQ(AjustesDXF.Texto(c.campo), c.guardado);
  }
  EXPECT_EQ(ventana->Etiqueta("Label463")->Caption, "4");

  for (const Caso& c : {Caso{"Edit20", "abc", "2.5"}, Caso{"Edit363", "rojo", "4"},
                        Caso{"Edit5", "1e300", "-3.25"}, Caso{"Edit187", "0.2 5", "0.25"}}) {
    SCOPED_TRACE(c.campo);
    edit(c.campo).escribe(c.tecleado);
    EXPECT_TRUE(ui::campo_marcado(edit(c.campo)));
    EXPECT_EQ(AjustesDXF.Texto(c.campo), c.guardado);
  }
  EXPECT_EQ(ventana->Etiqueta("Label463")->Caption, "4");
  const std::string formato = lee_bytes("formato.had");
  ventana->SpeedButton2->Click();
  EXPECT_EQ(srv.avisos(), std::vector<std::string>{prueba_campos::rechazo(
                              "$INSBASE (Y), página Hoja 1", "1e300",
                              "un número no mayor que 1E30")});
  EXPECT_TRUE(srv.de_clase(ui::ClasePedido::Guardar).empty());
  EXPECT_EQ(lee_bytes("formato.had"), formato);

  {
    TArchivoTexto f;
    f.asigna("dibujo-PLA.tmf");
    ASSERT_TRUE(f.crea());
    Reg_AtribDXF a;
    a.Capa = "CONTORNO";
    escribe_linea_dxf(f, a, 0, 0, 0, 10, 0, 0);
    f.cierra();
  }
  ensambla_dxf_entidades("dibujo-PLA.tmf", "dibujo.dxf", [] { FAIL(); });
  const AuditoriaDxf auditoria = audita_dxf(host("dibujo.dxf"));
  if (!auditoria.disponible) GTEST_SKIP() << "python3-ezdxf no está instalado";
  EXPECT_TRUE(auditoria.limpio()) << auditoria.informe;
  std::string leido;
  ASSERT_TRUE(ejecuta_guion_ezdxf(
      carpeta_,
      "import sys, ezdxf\n"
      "d = ezdxf.readfile(sys.argv[1])\n"
      "h = d.header\n"
      "print(h['$LTSCALE'], list(h['$INSBASE']), h['$DIMCLRD'])\n"
      "print(d.layers.get('CONTORNO').dxf.color)\n"
      "t = d.linetypes.get('TRAZOS')\n"
      "print([(g.code, g.value) for g in t.pattern_tags.tags if g.code in (40, 49)])\n",
      {host("dibujo.dxf").string()}, leido));
  // TRAZOS: 0.35 long, a dash of 0.25 and the shipped gap of 0.10 (0.25 + 0.10 = 0.35).
  EXPECT_EQ(leido, "2.5 [0.0, -3.25, 0.0] 5\n4\n[(40, 0.35), (49, 0.25), (49, -0.1)]\n");
}

}  // namespace
