// Closing the handbook's main window with edits not applied, from the program's own start-up on
// the shipped example project and through the window's own objects: a span, a support, a load row
// of the frame page and a seam of each welded-joint page typed and not applied make the close ask
// (Sí/No/Cancelar). Cancelar keeps the window and the edit, No closes without applying it, Sí runs
// the page's own update and closes only when the update took it; nothing pending asks nothing. An
// update that refuses a field keeps the window open with its message.
//
// The frame is the shipped portal (code 2): L1 = 10 m, H1 = 5 m, bars of 1 m (5 + 10 + 5),
// supports fixed at (0, 0) and (10, 0); X to the right, Z up, metres. The welds
// are the program's own types, seams as throat/length in mm: the frontal 7/150 5/55 4/248 5/55
// 7/150, the initial lateral 5/150 4/150 4/150 5/150.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/numeros.hpp"
#include "frame/estructura.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "joints/ventanas/marco_soldadas.hpp"
#include "ui/dbgrid.hpp"
#include "ui/servicios.hpp"

namespace {

namespace fs = std::filesystem;

class CierreProntuario : public PruebaEjemploProntuarioAbierto {
 protected:
  void SetUp() override {
    PruebaEjemploProntuarioAbierto::SetUp();
    v->PrticoPlano1->Click();
    ASSERT_EQ(v->TipoPortico, 2);
    ASSERT_EQ(x_maximo(), 10.0);
    ui::servicios_registrados().limpia();
  }

  // The window's close box, as one request with the answer queued for its question: true when
  // the program ended.
  bool cierra(int respuesta) {
    ui::servicios_registrados().respuestas.push_back(respuesta);
    ui::despacha([this] { v->Close(); });
    ui::servicios_registrados().respuestas.clear();
    return ui::Application().terminada();
  }
  // The window's question before closing alone (the close query the start bound), answered with
  // `respuesta`: whether the window may close.
  bool consiente(int respuesta) {
    ui::servicios_registrados().respuestas.push_back(respuesta);
    bool puede = true;
    v->OnCloseQuery(puede);
    ui::servicios_registrados().respuestas.clear();
    return puede;
  }
  // The questions asked so far, each as its text.
  static std::vector<std::string> preguntas() {
    std::vector<std::string> r;
    for (const ui::Pedido& p : ui::servicios_registrados().de_clase(ui::ClasePedido::CajaMensaje))
      r.push_back(p.texto);
    return r;
  }
  std::string pregunta(const std::vector<std::string>& paginas) const {
    std::string texto = "Hay cambios sin aplicar en:";
    for (const std::string& p : paginas) texto += "\n- " + p;
    return texto + "\n¿Aplicarlos antes de cerrar?";
  }

  static double x_maximo() {
    double x = 0.0;
    for (const TBarra& b : app::EstructuraPrincipal->Barras)
      x = std::max({x, b.NudoI.X, b.NudoF.X});
    return x;
  }
  // The model's frame file, as bytes.
  std::string archivo_modelo() const {
    return prueba_app::lee(obra / "DATOS" / app::EstructuraPrincipal->NombreArchivo);
  }
  // Types `texto` into the cell of field `campo` of shown row `fila`, as the user does (the record
  // is left in edit mode).
  static void teclea(ui::DBGrid& g, int fila, const std::string& campo, const std::string& texto) {
    for (int c = 0; c < g.Columns.Count(); ++c)
      if (g.Columns[c].FieldName == campo) {
        ASSERT_TRUE(g.escribe_celda(fila, c, texto)) << campo;
        return;
      }
    FAIL() << "sin columna " << campo;
  }
};

// The springs of the node at (x, z), "kx kz kr" [kN/m, kNm/rad], as the model holds them: "fijo"
// for a fixed one (a stiffness of RigidezFija or more: the template writes 1e99, the supports'
// update 1e30).
std::string muelles(double x, double z) {
  const TEstructura& e = *app::EstructuraPrincipal;
  std::int32_t i = 0;
  if (!e.BuscaNudoPorCoordenadas(x, 0.0, z, 0.001, i)) return "sin nudo";
  const auto& m = e.Nudos[i].Muelles;
  const auto texto = [](double k) { return k >= RigidezFija ? "fijo" : formatea_general(k); };
  return texto(m[0]) + " " + texto(m[2]) + " " + texto(m[4]);
}

// The bars of the model that carry a load, and all of them.
std::string barras_cargadas() {
  int n = 0;
  for (const TBarra& b : app::EstructuraPrincipal->Barras) n += b.NumCargas > 0;
  return std::to_string(n) + " de " + std::to_string(app::EstructuraPrincipal->Barras.longitud());
}

// The throats and lengths of a weld's seams, "a/L ...".
std::string cordones(const TSoldaduraFr& s) {
  std::string r;
  for (int i = 0; i < s.NumCordones; ++i)
    r += (i ? " " : "") + formatea_general(s.a[i]) + "/" + formatea_general(s.L[i]);
  return r;
}

// Each page's edit, one after the other on the same window: the question names the page, and
// Cancelar (the window stays), No (it may close, nothing applied) and Sí (the page's update,
// then it may close) each do what they say; once applied, nothing is asked.
TEST_F(CierreProntuario, CadaPaginaConCambiosPreguntaYCadaRespuestaHaceLoQueDice) {
  ASSERT_TRUE(consiente(ui::mrCancel));
  EXPECT_TRUE(preguntas().empty());
  v->Frontales2->Click();
  v->Laterales2->Click();
  joints::TFrameUnionesSoldFr* m = joints::FrameUnionesSoldadas;
  ASSERT_NE(m, nullptr);
  // Loading the weld types and the pages is no edit.
  ASSERT_TRUE(consiente(ui::mrCancel));
  EXPECT_TRUE(preguntas().empty());
  ASSERT_GT(m->SoldaduraFrontal->NumCordones, 0);
  ASSERT_GT(m->SoldaduraLateral->NumCordones, 0);

  const std::string analisis = v->TabSheet6->Caption + ", ";
  const std::string soldadas = v->UnionesS->Caption + ", ";
  struct Caso {
    std::string pagina;
    std::function<void()> edita;
    std::function<std::string()> modelo;  // what the page's model holds
    std::string antes, despues;           // from the file, and with the edit typed
  };
  const Caso casos[] = {
      {analisis + v->Parametros1->Caption,
       [this] { v->ValueListEditorLi1->SetValue("L1", "12"); },
       [] { return formatea_general(x_maximo()); }, "10", "12"},
      // KZ of the support at the frame's origin: a spring of 5000 kN/m in place of the fixed one.
      {analisis + v->TabSheet7->Caption,
       [this] { teclea(*v->DBGridApoyos1, 0, "KZ [kN/m]", "K 5000"); },
       [] { return muelles(0.0, 0.0); }, "fijo fijo fijo", "fijo 5000 fijo"},
      // A uniform load on the beam, bar row 2 of the portal, now 12 m long: its 12 bars of 1 m
      // once applied, of the 22 of the portal (5 + 12 + 5).
      {analisis + v->TabSheet8->Caption, [this] { v->TBCargaUniforme1->Click(); },
       [] { return barras_cargadas(); }, "0 de 22", "12 de 22"},
      // The first frontal seam's throat, 7 mm in the weld type: 6 mm.
      {soldadas + m->FRGeometria1->Caption, [m] { teclea(*m->DBGrid1, 0, "a [mm]", "6"); },
       [m] { return cordones(*m->SoldaduraFrontal); }, "7/150 5/55 4/248 5/55 7/150",
       "6/150 5/55 4/248 5/55 7/150"},
      // The first seam of the lateral weld's top flange, 150 mm long in the weld type: 120 mm.
      {soldadas + m->LTGeometria1->Caption, [m] { teclea(*m->LTDBGrid1, 0, "L [mm]", "120"); },
       [m] { return cordones(*m->SoldaduraLateral); }, "5/150 4/150 4/150 5/150",
       "5/120 4/150 4/150 5/150"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pagina);
    EXPECT_EQ(c.modelo(), c.antes);
    c.edita();
    for (const int respuesta : {ui::mrCancel, ui::mrNo}) {
      ui::servicios_registrados().limpia();
      EXPECT_EQ(consiente(respuesta), respuesta == ui::mrNo);
      ASSERT_EQ(preguntas(), std::vector<std::string>{pregunta({c.pagina})});
      const ui::Pedido p = ui::servicios_registrados().de_clase(ui::ClasePedido::CajaMensaje)[0];
      EXPECT_EQ(p.botones, ui::mbYesNoCancel);
      EXPECT_EQ(p.titulo, v->Caption);
      EXPECT_EQ(c.modelo(), c.antes);
    }
    ui::servicios_registrados().limpia();
    EXPECT_TRUE(consiente(ui::mrYes));
    EXPECT_EQ(preguntas().size(), 1u);
    EXPECT_TRUE(ui::servicios_registrados().avisos().empty());
    EXPECT_EQ(c.modelo(), c.despues);
    ui::servicios_registrados().limpia();
    EXPECT_TRUE(consiente(ui::mrCancel));
    EXPECT_TRUE(preguntas().empty());
  }
}

// Several pages at once: one question names them all, in the order their updates run; Sí applies
// each. Supports go before the spans, so that the template's supports the span's update would
// regenerate keep the spring typed.
TEST_F(CierreProntuario, VariasPaginasSeNombranEnUnaPreguntaYSiLasAplicaTodas) {
  v->ValueListEditorLi1->SetValue("L1", "12");
  teclea(*v->DBGridApoyos1, 0, "KZ [kN/m]", "K 5000");
  v->TBCargaUniforme1->Click();
  ui::servicios_registrados().limpia();
  EXPECT_TRUE(cierra(ui::mrYes));
  const std::string analisis = v->TabSheet6->Caption + ", ";
  EXPECT_EQ(preguntas(), std::vector<std::string>{pregunta({analisis + v->TabSheet7->Caption,
                                                            analisis + v->Parametros1->Caption,
                                                            analisis + v->TabSheet8->Caption})});
  EXPECT_TRUE(ui::servicios_registrados().avisos().empty());
  EXPECT_EQ(x_maximo(), 12.0);
  EXPECT_EQ(muelles(0.0, 0.0), "fijo 5000 fijo");
  // The load row was added on the 10 m beam: it covers 10 of the 12 m beam's 1 m bars, of the
  // 5 + 12 + 5 of the portal.
  EXPECT_EQ(barras_cargadas(), "10 de 22");
}

// The window's close box: Cancelar keeps the program, its window and the span typed; Sí applies
// the span (the model and its file are the 12 m portal's) and ends the program.
TEST_F(CierreProntuario, CancelarSigueEnLaVentanaYSiAplicaYTermina) {
  const std::string archivo = archivo_modelo();
  v->ValueListEditorLi1->SetValue("L1", "12");
  EXPECT_FALSE(cierra(ui::mrCancel));
  EXPECT_EQ(preguntas().size(), 1u);
  EXPECT_TRUE(v->Visible);
  EXPECT_EQ(v->ValueListEditorLi1->Values("L1"), "12");
  EXPECT_EQ(x_maximo(), 10.0);
  EXPECT_EQ(archivo_modelo(), archivo);

  EXPECT_TRUE(cierra(ui::mrYes));
  EXPECT_EQ(preguntas().size(), 2u);
  EXPECT_EQ(x_maximo(), 12.0);
  EXPECT_NE(archivo_modelo(), archivo);
}

// No ends the program without applying: the model and its file stay the 10 m portal's.
TEST_F(CierreProntuario, NoTerminaSinAplicar) {
  const std::string archivo = archivo_modelo();
  v->ValueListEditorLi1->SetValue("L1", "12");
  EXPECT_TRUE(cierra(ui::mrNo));
  EXPECT_EQ(preguntas().size(), 1u);
  EXPECT_EQ(x_maximo(), 10.0);
  EXPECT_EQ(archivo_modelo(), archivo);
}

// Nothing typed since the template, the weld types and an update: the close asks nothing. An
// edit put back as it was is no edit either.
TEST_F(CierreProntuario, SinCambiosPendientesCierraSinPreguntar) {
  v->Frontales2->Click();
  v->Laterales2->Click();
  v->ValueListEditorLi1->SetValue("L1", "12");
  v->ValueListEditorLi1->SetValue("L1", "10.0");
  v->ActualizaGeom1->Click();
  ui::servicios_registrados().limpia();
  EXPECT_TRUE(cierra(ui::mrCancel));
  EXPECT_TRUE(preguntas().empty());
}

// Sí with an edit its update refuses: the refusal is said and the window stays open with the edit,
// for a span that is no span (the update's typed-number refusal) and for a load row of no type
// (the load update's message 17 with the row).
TEST_F(CierreProntuario, UnaActualizacionQueRechazaDejaLaVentanaAbiertaConSuMensaje) {
  v->ValueListEditorLi1->SetValue("L1", "-12");
  EXPECT_FALSE(cierra(ui::mrYes));
  ASSERT_EQ(ui::servicios_registrados().avisos().size(), 1u);
  EXPECT_NE(ui::servicios_registrados().avisos()[0].find("L1"), std::string::npos);
  EXPECT_TRUE(v->Visible);
  EXPECT_EQ(v->ValueListEditorLi1->Values("L1"), "-12");
  EXPECT_EQ(x_maximo(), 10.0);
  v->ValueListEditorLi1->SetValue("L1", "10");

  v->TBCargaUniforme1->Click();
  teclea(*v->DBGridLoads1, 0, "Tipo Carga", "X");
  ui::servicios_registrados().limpia();
  EXPECT_FALSE(cierra(ui::mrYes));
  EXPECT_EQ(ui::servicios_registrados().avisos(),
            std::vector<std::string>{app::texto_idioma(17) + " 1"});
  EXPECT_EQ(barras_cargadas(), "0 de 20");  // 5 + 10 + 5 bars of 1 m, none loaded
}

// A part accepted on "Crear Sec. Gen." and never saved is work the close would lose: the question
// names that page. Cancelar keeps it; Sí saves it as "Grabar Sección" does (under the name typed)
// and the program ends; once saved, or for a new section without parts, nothing is asked.
TEST_F(CierreProntuario, UnaSeccionEnConstruccionSinGrabarSeNombraYSiLaGraba) {
  const auto construye = [this] {
    v->Genrica2->Click();
    EXPECT_FALSE(v->SeccionGenericaSinGrabar());  // a new section has no parts yet
    v->RadioGroup1->ItemIndex = 1;                 // a polygon
    v->NuevaParte1Click();
    for (const auto& [y, z] : std::vector<std::pair<const char*, const char*>>{
             {"0", "0"}, {"0", "0.3"}, {"0.2", "0.3"}, {"0.2", "0"}}) {
      ui::DataSet& g = *v->ClientDataSet5;
      g.Append();
      g.Fields[1].SetAsString(y);
      g.Fields[2].SetAsString(z);
      g.Post();
    }
    v->ComboBoxEx2->Text = "S-275";
    v->LabeledEditGrp1->Text = "1";
    v->CheckInput1->Click();
    ASSERT_EQ(app::SeccionGenerica->datos.num_partes, 1);
    v->LabeledEdit4->Text = "Placa";
  };
  construye();
  ui::servicios_registrados().limpia();
  EXPECT_FALSE(cierra(ui::mrCancel));
  EXPECT_EQ(preguntas(), std::vector<std::string>{pregunta({v->TabSheet14->Caption})});
  EXPECT_FALSE(fs::exists(obra / "Secciones" / "Placa.SEC"));

  // Saved with its own button, it is asked about no more.
  v->GrabaSec1->Click();
  ASSERT_TRUE(fs::exists(obra / "Secciones" / "Placa.SEC"));
  ui::servicios_registrados().limpia();
  EXPECT_TRUE(consiente(ui::mrCancel));
  EXPECT_TRUE(preguntas().empty());

  // Another section built: Sí saves it and ends the program.
  construye();
  v->LabeledEdit4->Text = "Placa2";
  ui::servicios_registrados().limpia();
  EXPECT_TRUE(cierra(ui::mrYes));
  EXPECT_EQ(preguntas(), std::vector<std::string>{pregunta({v->TabSheet14->Caption})});
  EXPECT_TRUE(fs::exists(obra / "Secciones" / "Placa2.SEC"));
}

}  // namespace
