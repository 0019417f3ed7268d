// Calibration of result files: whole runs over small files as a table of tolerance, factor and
// start lines with the messages and questions each one gives; the input checks, which end the run
// (a number typed wrong refused by its caption before either file is read);
// the validation picture.

#include <gtest/gtest.h>

#include <filesystem>

#include "common/lstcondp.hpp"
#include "report/ventanas/calibracion.hpp"
#include "ui/tests/ayuda_ui.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace {

using report::TCalibrarForm;

class CalibrarForm : public PruebaUi {
 protected:
  // What the run said: "M:" messages, "P:" questions with the answer, and "ALTO" when it ended.
  std::vector<std::string> ejecuta(TCalibrarForm& f) {
    registro.limpia();
    for (int r : respuestas) registro.respuestas.push_back(r);
    std::vector<std::string> r;
    bool alto = false;
    try {
      f.compara_archivos_resultados();
    } catch (const Detencion&) {
      alto = true;
    }
    for (const ui::Pedido& p : registro.pedidos) {
      if (p.clase == ui::ClasePedido::Mensaje) r.push_back("M:" + p.texto);
      if (p.clase == ui::ClasePedido::CajaMensaje)
        r.push_back("P:" + p.titulo + "|" + p.texto + "=" +
                    (p.resultado == ui::mrYes ? "Sí" : "No"));
    }
    if (alto) r.push_back("ALTO");
    return r;
  }
  std::vector<int> respuestas;
};

TEST_F(CalibrarForm, EjecucionesConToleranciaFactorYLineasDeInicio) {
  const std::string fin = "M:Calibración de archivo finalizada";
  const std::string pregunta = "P:Error en calibracion|¿Continuar la calibración?";
  struct Caso {
    const char* nombre;
    const char* origen;
    const char* final_;
    const char* tolerancia;
    const char* factor;
    const char* inicio_o;
    const char* inicio_f;
    std::vector<int> respuestas;
    std::vector<std::string> dice;
    int lineas_memo1, lineas_memo2;  // shown at the last difference (-1: the whole files)
  };
  std::string largo_o, largo_f;
  for (int i = 1; i <= 20; ++i) {
    largo_o += std::to_string(i) + " ";
    largo_f += std::to_string(i == 18 ? 99 : i) + " ";
  }
  const Caso casos[] = {
      {"dentro",
       "X 100.0 3\r\nY 5 6\r\n",
       "X 101.9 3\r\nY 5 6\r\n",
       "2",
       "1",
       "1",
       "1",
       {},
       {fin},
       -1,
       -1},
      {"fuera, sigue",
       "X 100.0 3\r\nY 5 6\r\n",
       "X 103.0 3\r\nY 5 6\r\n",
       "2",
       "1",
       "1",
       "1",
       {ui::mrYes},
       {"M:Error encontrado en componente 2", pregunta + "=Sí", fin},
       1,
       1},
      {"fuera, para",
       "X 100.0 3\r\nY 5 6\r\n",
       "X 103.0 3\r\nY 5 6\r\n",
       "2",
       "1",
       "1",
       "1",
       {ui::mrNo},
       {"M:Error encontrado en componente 2", pregunta + "=No", "ALTO"},
       1,
       1},
      {"tolerancia 5", "X 100.0 3\r\n", "X 103.0 3\r\n", "5", "1", "1", "1", {}, {fin}, -1, -1},
      {"factor", "1.5 2.0\r\n", "1500 2000\r\n", "2", "1000", "1", "1", {}, {fin}, -1, -1},
      {"inicio 3 y 1",
       "a\r\nb\r\n7 8\r\n9 9\r\n",
       "7 8\r\n9 12\r\n",
       "2",
       "1",
       "3",
       "1",
       {ui::mrYes},
       {"M:Error encontrado en componente 2", pregunta + "=Sí", fin},
       4,
       2},
      {"palabra y numero",
       "x 3\r\n",
       "5 3\r\n",
       "2",
       "1",
       "1",
       "1",
       {ui::mrYes},
       {"M:Error encontrado en componente 1", pregunta + "=Sí", fin},
       1,
       1},
      {"dos componentes",
       "1 2\r\n",
       "5 6\r\n",
       "2",
       "1",
       "1",
       "1",
       {ui::mrYes, ui::mrYes},
       {"M:Error encontrado en componente 1", pregunta + "=Sí",
        "M:Error encontrado en componente 2", pregunta + "=Sí", fin},
       1,
       1},
      {"mas de 16 campos",
       largo_o.c_str(),
       largo_f.c_str(),
       "2",
       "1",
       "1",
       "1",
       {ui::mrYes},
       {"M:Error encontrado en componente 18", pregunta + "=Sí", fin},
       1,
       1},
      {"origen mas largo",
       "1 2\r\n3 4\r\n5 6\r\n",
       "1 2\r\n",
       "2",
       "1",
       "1",
       "1",
       {},
       {"M:El archivo origen tiene 2 líneas más que el archivo final, desde la línea 2", fin},
       3,
       1},
      {"final mas largo",
       "1 2\r\n",
       "1 2\r\n\r\n3 4\r\n",
       "2",
       "1",
       "1",
       "1",
       {},
       {"M:El archivo final tiene 1 línea más que el archivo origen, desde la línea 3", fin},
       1,
       3},
  };
  for (const Caso& c : casos) {
    TCalibrarForm f;
    escribe_bytes("o.res", c.origen);
    escribe_bytes("f.res", c.final_);
    f.Edit1->escribe(sistema("o.res"));
    f.Edit2->escribe(sistema("f.res"));
    f.Edit3->escribe(c.tolerancia);
    f.Edit6->escribe(c.factor);
    f.Edit4->escribe(c.inicio_o);
    f.Edit5->escribe(c.inicio_f);
    respuestas = c.respuestas;
    EXPECT_EQ(ejecuta(f), c.dice) << c.nombre;
    if (c.lineas_memo1 >= 0) {
      EXPECT_EQ(f.Memo1->Lines.Count(), c.lineas_memo1) << c.nombre;
      EXPECT_EQ(f.Memo2->Lines.Count(), c.lineas_memo2) << c.nombre;
    }
  }
}

TEST_F(CalibrarForm, LasComprobacionesTerminanLaEjecucionNoElPrograma) {
  escribe_bytes("o.res", "1\r\n");
  escribe_bytes("f.res", "1\r\n");
  struct Caso {
    const char* origen;
    const char* final_;
    const char* campo;  // the edit given a wrong value
    const char* valor;
    std::string mensaje;
    bool muestra_ventana;
  };
  // A file that is not there is named as the user reads it, after a blank.
  const std::string falta = host("falta.res").string();
  const Caso casos[] = {
      {"", "f.res", "", "", "Archivo de origen no especificado", true},
      {"o.res", "", "", "", "Archivo final no especificado", true},
      {"falta.res", "f.res", "", "", "Archivo origen no existe " + falta, true},
      {"o.res", "falta.res", "", "", "Archivo final no existe " + falta, true},
  };
  for (const Caso& c : casos) {
    TCalibrarForm f;
    f.Edit1->escribe(*c.origen ? sistema(c.origen) : "");
    f.Edit2->escribe(*c.final_ ? sistema(c.final_) : "");
    if (*c.campo) static_cast<ui::Edit*>(f.FindControl(c.campo))->escribe(c.valor);
    EXPECT_EQ(ejecuta(f), (std::vector<std::string>{"M:" + c.mensaje, "ALTO"}));
    EXPECT_EQ(f.Visible, c.muestra_ventana) << c.mensaje;
    // Through the button the run ends after its message and the program goes on.
    registro.limpia();
    f.Hide();
    f.Button3->Click();
    EXPECT_EQ(registro.avisos(), std::vector<std::string>{c.mensaje});
    EXPECT_FALSE(ui::Application().terminada());
  }
}

// The numbers of the run typed wrong: each refused by its caption (the two start lines say which
// file), before either file is read, and the program goes on.
TEST_F(CalibrarForm, UnNumeroFueraDeLoQueAdmiteSeRechazaPorSuNombre) {
  using namespace prueba_campos;
  escribe_bytes("o.res", "1\r\n");
  escribe_bytes("f.res", "1\r\n");
  TCalibrarForm f;
  f.Edit1->escribe(sistema("o.res"));
  f.Edit2->escribe(sistema("f.res"));
  f.Memo1->Clear();
  f.Memo2->Clear();
  const auto pulsa = [&] { f.Button3->Click(); };
  comprueba_deslices(registro, *f.Edit4,
                     entero_desde("Empezar a leer en línea (archivo origen)", 1), pulsa);
  comprueba_deslices(registro, *f.Edit5, entero_desde("Empezar a leer en línea (archivo final)", 1),
                     pulsa);
  comprueba_deslices(registro, *f.Edit3, no_negativo("Tolerancia [%]"), pulsa);
  comprueba_deslices(registro, *f.Edit6, positivo("Unidades: Origen x Factor = Final"), pulsa);
  EXPECT_EQ(f.Memo1->Lines.Count(), 0);
  EXPECT_EQ(f.Memo2->Lines.Count(), 0);
  EXPECT_FALSE(ui::Application().terminada());
  registro.limpia();
  f.Button3->Click();
  EXPECT_EQ(registro.avisos(), std::vector<std::string>{"Calibración de archivo finalizada"});
}

TEST_F(CalibrarForm, LosBotonesBuscarCarganLosArchivosYNombranLosQueFaltan) {
  escribe_bytes("o.res", "uno\r\ndos\r\n");
  TCalibrarForm f;
  EXPECT_EQ(f.Caption, "Calibrar Archivos");
  EXPECT_EQ(f.Edit3->Text, "2");
  EXPECT_EQ(f.Edit6->Text, "1");
  registro.archivos.push_back(sistema("o.res"));
  f.Button1->Click();
  // The field shows the chosen file as the user reads it; the run reads it from there.
  EXPECT_EQ(f.Edit1->Text, host("o.res").string());
  EXPECT_EQ(f.Memo1->Lines.lineas(), (std::vector<std::string>{"uno", "dos"}));
  // A chosen file that is not there: its message naming it, the field and box left as they were.
  registro.archivos.push_back(sistema("no esta.res"));
  f.Button2->Click();
  EXPECT_EQ(registro.avisos(),
            std::vector<std::string>{"Archivo final no existe " + host("no esta.res").string()});
  EXPECT_EQ(f.Edit2->Text, "");
  EXPECT_EQ(f.Memo2->Lines.Count(), 0);
  registro.limpia();
  // Typing a name that does not exist loads nothing.
  f.Edit2->escribe(sistema("fal"));
  EXPECT_EQ(f.Memo2->Lines.Count(), 0);
  EXPECT_TRUE(registro.avisos().empty());
}

TEST_F(CalibrarForm, LaVentanaDeValidacionMuestraSuImagen) {
  const std::filesystem::path datos = std::filesystem::path(RAIZ_FUENTES) / "data";
  CarpetaPrograma = ruta_sistema(datos);
  ASSERT_TRUE(std::filesystem::exists(datos / "BitMaps" / "Validacion.svg"));
  report::TQVpValidacion v;
  EXPECT_EQ(v.Caption, "Validación");
  EXPECT_EQ(v.WindowState, ui::EstadoVentana::wsMaximized);
  EXPECT_TRUE(v.Image1->Picture.Empty());
  v.Show();
  EXPECT_EQ(v.Image1->Picture.Graphic(), ui::FormatoImagen::SVG);
  EXPECT_TRUE(v.Image1->Proportional);
  v.zoom1->Click();
  EXPECT_FALSE(v.Image1->Proportional);
  EXPECT_TRUE(v.Image1->Stretch);
  // Without the program folder's picture the window shows nothing, and says nothing.
  CarpetaPrograma = sistema();
  report::TQVpValidacion sin_imagen;
  sin_imagen.Show();
  EXPECT_TRUE(sin_imagen.Image1->Picture.Empty());
  EXPECT_TRUE(registro.avisos().empty());
}

}  // namespace
