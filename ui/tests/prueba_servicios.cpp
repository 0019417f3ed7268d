/*
 * Runs the application's services against the recording implementation that the fixture provides
 * as `registro`. A test first queues what the user would answer (buttons, file names, selections,
 * typed texts), then makes the call, then reads back the requests recorded. An empty queue stands
 * for a user who dismisses the dialog, so the fallback result of a box can be tested as well.
 * Queued values must be in place before the call that takes them, and cases in a loop clear the
 * recorder first because they check how many requests were made. Dialog components, the timer and
 * the engines' message functions are driven through the same recorder.
 */
#include <gtest/gtest.h>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "ui/componentes.hpp"
#include "ui/form.hpp"
#include "ui/servicios.hpp"
#include "ui/tests/ayuda_ui.hpp"

namespace {

using namespace ui;

class Servicios : public PruebaUi {};

TEST_F(Servicios, PreguntasTomanLaRespuestaEnColaOSeCancelan) {
  struct Caso {
    BotonesMensaje botones;
    // Empty: nothing is queued, and the box has to resolve itself from its buttons.
    std::optional<int> respuesta;
    int esperado;
  };
  // Without an answer the result is Cancel where it is offered, No for a plain Yes/No box and OK
  // for a box with OK alone. Abort/Retry/Ignore also gives mrCancel, although that button is not
  // in its set.
  const Caso casos[] = {
      {mbOKCancel, mrOk, mrOk},         {mbOKCancel, std::nullopt, mrCancel},
      {mbYesNoCancel, mrNo, mrNo},      {mbYesNoCancel, std::nullopt, mrCancel},
      {mbYesNo, mrYes, mrYes},          {mbYesNo, std::nullopt, mrNo},
      {mbOK, std::nullopt, mrOk},       {mbAbort | mbRetry | mbIgnore, std::nullopt, mrCancel},
  };
  for (const auto& c : casos) {
    registro.limpia();
    if (c.respuesta) registro.respuestas.push_back(*c.respuesta);
    EXPECT_EQ(servicios().caja_mensaje("Título", "¿Seguro?", c.botones, TipoMensaje::mtWarning,
                                       mrNone),
              c.esperado)
        << c.botones;
    ASSERT_EQ(registro.pedidos.size(), 1u);
    // The answer was taken from the queue, so it cannot reach the box of a later case.
    EXPECT_TRUE(registro.respuestas.empty());
  }
}

TEST_F(Servicios, LasPreguntasRegistranTituloTextoBotonesYBotonPorDefecto) {
  // Answers are taken in order: mrOk goes to the first call, mrYes to the second, and the third
  // finds the queue empty.
  registro.respuestas = {mrOk, mrYes};
  EXPECT_EQ(servicios().pregunta_ok_cancelar("Informe", "Generar¬el informe", mrCancel), mrOk);
  EXPECT_EQ(servicios().pregunta_si_no_cancelar("Material", "Sobrescribir A.MAT",
                                                 mrYes, TipoMensaje::mtInformation),
            mrYes);
  // Nothing left queued: the Yes/No box is dismissed with No.
  EXPECT_EQ(servicios().pregunta_si_no("P", "¿Sí?"), mrNo);

  const auto cajas = registro.de_clase(ClasePedido::CajaMensaje);
  ASSERT_EQ(cajas.size(), 3u);
  EXPECT_EQ(cajas[0].titulo, "Informe");
  EXPECT_EQ(cajas[0].texto, "Generar¬el informe");
  EXPECT_EQ(cajas[0].botones, mbOKCancel);
  EXPECT_EQ(cajas[0].por_defecto, mrCancel);
  // This call passed no type, so what is recorded is the default one; the second call below gives
  // its own.
  EXPECT_EQ(cajas[0].tipo, TipoMensaje::mtConfirmation);
  EXPECT_EQ(cajas[1].botones, mbYesNoCancel);
  EXPECT_EQ(cajas[1].tipo, TipoMensaje::mtInformation);
  EXPECT_EQ(cajas[2].botones, mbYesNo);
  // The result recorded for a dismissed box is the button it resolved to, not an empty value.
  EXPECT_EQ(cajas[2].resultado, mrNo);
}

TEST_F(Servicios, DialogoDeMensajeEligeElBotonPorDefectoComoLaPlataforma) {
  EXPECT_EQ(servicios().dialogo_mensaje("Sin plano de equilibrio", TipoMensaje::mtError, mbOK),
            mrOk);
  EXPECT_EQ(registro.ultimo().clase, ClasePedido::DialogoMensaje);
  EXPECT_EQ(registro.ultimo().tipo, TipoMensaje::mtError);
  // The call names no default button; it is worked out from the buttons offered, as the checks
  // below do directly.
  EXPECT_EQ(registro.ultimo().por_defecto, mrOk);

  EXPECT_EQ(boton_por_defecto(mbYesNoCancel), mrYes);
  EXPECT_EQ(boton_por_defecto(mbOKCancel), mrOk);
  // With neither Yes nor OK in the set, Retry is chosen ahead of Ignore; an empty set gives
  // mrNone.
  EXPECT_EQ(boton_por_defecto(mbRetry | mbIgnore), mrRetry);
  EXPECT_EQ(boton_por_defecto(0), mrNone);
}

TEST_F(Servicios, DialogosDeArchivoDejanElNombreYCambianLaCarpetaActual) {
  // The folder has to exist, since the confirmed run below makes it the current one.
  crea_carpeta(sistema("DATOS"));
  Form f;
  auto* abrir = f.crea_componente<OpenDialog>("OpenDialog1");
  abrir->InitialDir = sistema("DATOS");
  abrir->FileName = "*.eDAT";
  abrir->Filter = "Estructuras (*.eDAT)|*.eDAT";

  // Cancelled: nothing changes.
  const std::string antes = carpeta_actual();
  EXPECT_FALSE(abrir->Execute());
  EXPECT_EQ(abrir->FileName, "*.eDAT");
  EXPECT_EQ(carpeta_actual(), antes);
  // Looked at before the next Execute, which becomes the last request in its turn.
  const Pedido& p = registro.ultimo();
  EXPECT_EQ(p.clase, ClasePedido::Abrir);
  EXPECT_EQ(p.archivo.carpeta_inicial, sistema("DATOS"));
  EXPECT_EQ(p.archivo.nombre, "*.eDAT");
  EXPECT_EQ(p.archivo.filtro, "Estructuras (*.eDAT)|*.eDAT");
  EXPECT_EQ(p.resultado, mrCancel);

  registro.archivos.push_back(sistema("DATOS\\puente.eDAT"));
  EXPECT_TRUE(abrir->Execute());
  EXPECT_EQ(abrir->FileName, sistema("DATOS\\puente.eDAT"));
  // Confirming moves the current folder to that of the chosen file, whereas the cancelled run
  // above left it alone. Code that uses relative paths after a dialog depends on this.
  EXPECT_EQ(carpeta_actual(), sistema("DATOS"));

  auto* guardar = f.crea_componente<SaveDialog>("SaveDialog1");
  guardar->DefaultExt = "sec";
  registro.archivos.push_back(std::nullopt);  // the user cancels
  EXPECT_FALSE(guardar->Execute());
  EXPECT_EQ(registro.ultimo().clase, ClasePedido::Guardar);
  EXPECT_EQ(registro.ultimo().archivo.extension_defecto, "sec");
  // Components are found by name whatever the letter case.
  EXPECT_EQ(f.FindComponent("savedialog1"), guardar);
}

// Every save asks before it replaces a file, however the name was typed: without the extension
// the dialog adds (its default one, or the mask's proposed as the name), in another letter case.
// No shows the dialog again (here nothing more is queued: cancelled), Yes takes the file.
TEST_F(Servicios, GuardarPreguntaAntesDeReemplazarComoSeaQueSeTecleeElNombre) {
  // The content is read again after all the cases, to show that choosing a name does not touch the
  // file.
  escribe_bytes("DATOS/MiPortico.eDAT", "x");
  struct Caso {
    const char* tecleado;
    const char* extension;  // the default extension ("": none)
    const char* propuesto;  // the name proposed
    // Empty where no question is expected, so nothing is queued for one.
    std::optional<int> respuesta;
    std::optional<std::string> elegido;  // what the dialog gives
    bool pregunta;
  };
  const std::string mi = "DATOS\\MiPortico.eDAT";
  // In the second case "MiPortico" takes .eDAT from the proposed mask, matches the file on disk
  // and asks. In the third the default extension completes "miportico", which matches in another
  // letter case, and the name returned keeps the case typed. In the last there is neither
  // extension nor mask: the name stays bare, is a different file and raises no question.
  const Caso casos[] = {
      {"MiPortico", "", "*.eDAT", mrNo, std::nullopt, true},
      {"MiPortico", "", "*.eDAT", mrYes, mi, true},
      {"miportico", "eDAT", "", mrYes, "DATOS\\miportico.eDAT", true},
      {"MIPORTICO.EDAT", "", "", mrCancel, std::nullopt, true},
      {"MiPortico.eDAT", "eDAT", "*.eDAT", mrYes, mi, true},
      {"Otro", "", "*.eDAT", std::nullopt, "DATOS\\Otro.eDAT", false},
      {"MiPortico", "", "", std::nullopt, "DATOS\\MiPortico", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecleado);
    // Both the questions and the dialogs are counted below, so each case has to start with no
    // requests.
    registro.limpia();
    OpcionesArchivo o;
    o.extension_defecto = c.extension;
    o.nombre = c.propuesto;
    registro.archivos.push_back(sistema(std::string("DATOS\\") + c.tecleado));
    if (c.respuesta) registro.respuestas.push_back(*c.respuesta);
    const std::optional<std::string> elegido = servicios().dialogo_guardar(o);
    // Both branches are spelled as the same optional type, because the conditional operator cannot
    // mix a string with nullopt here.
    EXPECT_EQ(elegido, c.elegido ? std::optional<std::string>(sistema(*c.elegido))
                                 : std::optional<std::string>());
    const auto preguntas = registro.de_clase(ClasePedido::CajaMensaje);
    ASSERT_EQ(preguntas.size(), c.pregunta ? 1u : 0u);
    if (c.pregunta) {
      // Named as on disk, a question's title, No the default.
      EXPECT_EQ(preguntas[0].texto, "«MiPortico.eDAT» ya existe. ¿Desea reemplazarlo?");
      EXPECT_EQ(preguntas[0].titulo, "Confirmar");
      EXPECT_EQ(preguntas[0].botones, mbYesNo);
      EXPECT_EQ(preguntas[0].por_defecto, mrNo);
    }
    // No shows the dialog again, proposing the name.
    const auto dialogos = registro.de_clase(ClasePedido::Guardar);
    // Only No reopens the dialog. The second one finds no file queued and is cancelled, which is
    // why the mrNo case expects no name; mrCancel ends at once with a single dialog. An empty
    // answer never equals mrNo, so the cases without a question expect one dialog too.
    ASSERT_EQ(dialogos.size(), c.respuesta == mrNo ? 2u : 1u);
    if (c.respuesta == mrNo) {
      // The name proposed again is the completed one, with its extension, not the text as typed.
      EXPECT_EQ(dialogos[1].archivo.nombre, sistema(mi));
    }
  }
  EXPECT_EQ(lee_bytes("DATOS/MiPortico.eDAT"), "x");

  // A caller that asks in words of its own gets the name completed and no question.
  registro.limpia();
  OpcionesArchivo propia;
  propia.nombre = "*.eDAT";
  // Turns off only the question; the mask still supplies the extension.
  propia.pregunta_reemplazo = false;
  registro.archivos.push_back(sistema("DATOS\\MiPortico"));
  EXPECT_EQ(servicios().dialogo_guardar(propia), sistema(mi));
  EXPECT_TRUE(registro.de_clase(ClasePedido::CajaMensaje).empty());
}

// A message dialog's caption by its type; a question (Yes offered) is titled as one.
TEST_F(Servicios, UnaPreguntaLlevaTituloDePregunta) {
  EXPECT_EQ(titulo_dialogo_mensaje(TipoMensaje::mtInformation, mbOK), "Información");
  // The same type as above, but the Yes button changes the title; OK/Cancel below keeps the title
  // of its type.
  EXPECT_EQ(titulo_dialogo_mensaje(TipoMensaje::mtInformation, mbYesNoCancel), "Confirmar");
  EXPECT_EQ(titulo_dialogo_mensaje(TipoMensaje::mtWarning, mbOKCancel), "Advertencia");
  EXPECT_EQ(titulo_dialogo_mensaje(TipoMensaje::mtCustom, mbOK), "");
  servicios().dialogo_mensaje("¿Sustituir?", TipoMensaje::mtInformation, mbYesNoCancel);
  EXPECT_EQ(registro.ultimo().titulo, "Confirmar");
}

TEST_F(Servicios, DialogoAbrirConVariosArchivosLosDejaTodosEnFiles) {
  Form f;
  auto* abrir = f.crea_componente<OpenDialog>("OpenDialog1");
  // One file a run unless asked: the dialog does not offer several.
  registro.archivos.push_back(sistema("a.cdl"));
  EXPECT_TRUE(abrir->Execute());
  EXPECT_FALSE(registro.ultimo().archivo.varios);
  // A run for a single file fills Files as well, so a caller can read the list in both modes.
  EXPECT_EQ(abrir->Files, (std::vector<std::string>{sistema("a.cdl")}));

  abrir->MultiSelect = true;
  // With MultiSelect on, the files come from this queue of lists, one list for each run.
  registro.selecciones.push_back({sistema("CDL\\b.cdl"), sistema("CDL\\c.cdl")});
  EXPECT_TRUE(abrir->Execute());
  EXPECT_TRUE(registro.ultimo().archivo.varios);
  EXPECT_EQ(abrir->Files,
            (std::vector<std::string>{sistema("CDL\\b.cdl"), sistema("CDL\\c.cdl")}));
  // FileName takes the first of the files chosen.
  EXPECT_EQ(abrir->FileName, sistema("CDL\\b.cdl"));

  // Cancelled: the files of the last confirmed run stay.
  registro.selecciones.push_back({});
  // An empty list counts as a cancelled run.
  EXPECT_FALSE(abrir->Execute());
  EXPECT_EQ(registro.ultimo().resultado, mrCancel);
  EXPECT_EQ(abrir->Files.size(), 2u);
}

TEST_F(Servicios, CajaDeEntradaDevuelveElTextoOElPropuestoAlCancelar) {
  // One text and one cancellation; the third call below finds the queue empty, which also cancels.
  registro.textos_entrada = {std::string("12.5"), std::nullopt};
  EXPECT_EQ(servicios().entrada("Canto", "Valor:", "0"), std::optional<std::string>("12.5"));
  // This variant hides the cancellation behind the proposed value, while `entrada` returns an
  // empty optional. The record still shows mrCancel, as checked at the end.
  EXPECT_EQ(servicios().caja_entrada("Canto", "Valor:", "0"), "0");  // cancelled
  EXPECT_EQ(servicios().entrada("Canto", "Valor:", "3"), std::nullopt);  // nothing queued
  const auto entradas = registro.de_clase(ClasePedido::Entrada);
  ASSERT_EQ(entradas.size(), 3u);
  EXPECT_EQ(entradas[0].texto, "Valor:");
  EXPECT_EQ(entradas[2].propuesto, "3");
  EXPECT_EQ(entradas[1].resultado, mrCancel);
}

TEST_F(Servicios, PortapapelesGuardaUnTextoOUnaFigura) {
  EXPECT_EQ(servicios().texto_portapapeles(), "");
  servicios().copia_texto("a\tb\r\n");
  EXPECT_EQ(servicios().texto_portapapeles(), "a\tb\r\n");

  Figura g;
  g.formato = FormatoImagen::EMF;
  g.dibujo = std::make_shared<Dibujo>();
  g.titulo = "Diagrama";
  servicios().copia_figura(g);
  EXPECT_EQ(servicios().texto_portapapeles(), "");  // the picture replaced the text
  ASSERT_TRUE(registro.portapapeles_figura);
  EXPECT_EQ(registro.portapapeles_figura->formato, FormatoImagen::EMF);
  // Compares the pointers, so the clipboard has to share the drawing rather than hold a copy of
  // it.
  EXPECT_EQ(registro.portapapeles_figura->dibujo, g.dibujo);

  servicios().copia_texto("x");
  // The replacement works both ways: a new text discards the picture, so the two are never offered
  // together.
  EXPECT_FALSE(registro.portapapeles_figura);
}

TEST_F(Servicios, ImpresoraDocumentosYPitidoQuedanRegistrados) {
  Form f;
  auto* ajustes = f.crea_componente<PrinterSetupDialog>("PrinterSetupDialog1");
  EXPECT_FALSE(ajustes->Execute());  // nothing queued: not confirmed
  registro.respuestas.push_back(mrOk);
  EXPECT_TRUE(ajustes->Execute());

  Figura g;
  g.titulo = "Ley";
  // Printing succeeds with nothing queued, unlike the setup dialog, which needs an OK.
  EXPECT_TRUE(servicios().imprime(g));
  ASSERT_EQ(registro.impresiones.size(), 1u);
  EXPECT_EQ(registro.impresiones[0].titulo, "Ley");

  EXPECT_TRUE(servicios().abre_documento("\\golt\\GOLT.pdf"));
  EXPECT_EQ(registro.ultimo().clase, ClasePedido::AbreDocumento);
  EXPECT_EQ(registro.ultimo().texto, "\\golt\\GOLT.pdf");
  // The verb was not given in the call; "open" is the default.
  EXPECT_EQ(registro.ultimo().verbo, "open");

  servicios().pitido();
  servicios().pitido();
  // A beep is counted here and also kept as a request, so its order among the others can be
  // checked.
  EXPECT_EQ(registro.pitidos, 2);
  EXPECT_EQ(registro.ultimo().clase, ClasePedido::Pitido);
}

TEST_F(Servicios, LosMensajesDeLosMotoresLleganAlMismoRegistro) {
  muestra_mensaje("Hola");
  muestra_error_ok("Error Abriendo archivo x");
  procesa_mensajes_pendientes();
  servicios().mensaje("Desde la ventana");
  EXPECT_EQ(registro.avisos(),
            (std::vector<std::string>{"Hola", "Error Abriendo archivo x", "Desde la ventana"}));
  EXPECT_EQ(registro.pedidos[1].clase, ClasePedido::ErrorOk);
  EXPECT_EQ(registro.mensajes_procesados, 1);
  // While the fixture's services are installed, the engines' messages go to them and the recorder
  // of the common layer stays empty.
  EXPECT_TRUE(avisos_registrados().avisos.empty());

  // Back to the process's own recorder, for windows and engines alike.
  instala_servicios(nullptr);
  // This recorder belongs to the whole process, so it is cleared before use and again at the end,
  // to keep messages from passing between tests.
  servicios_registrados().limpia();
  muestra_mensaje("Otro");
  EXPECT_EQ(&servicios(), &servicios_registrados());
  EXPECT_EQ(servicios_registrados().avisos(), std::vector<std::string>{"Otro"});
  // Still the three from before: "Otro" went to the other recorder.
  EXPECT_EQ(registro.avisos().size(), 3u);
  servicios_registrados().limpia();
}

TEST_F(Servicios, ElTemporizadorSoloCorreHabilitadoYTerminaSuPeticion) {
  Form f;
  auto* t = f.crea_componente<Timer>("Timer1");
  t->Interval = 100;
  t->Enabled = false;
  int ticks = 0;
  // The first tick ends normally and the second throws, which tells apart a handler that fails
  // from one that is not run.
  t->OnTimer = [&] {
    ++ticks;
    if (ticks == 2) throw ErrorRango("Índice fuera de límites");
  };
  EXPECT_FALSE(t->dispara());
  EXPECT_EQ(ticks, 0);
  t->Enabled = true;
  EXPECT_TRUE(t->dispara());
  // False here although the handler ran, as the count of 2 shows: the result tells whether the
  // request ended well.
  EXPECT_FALSE(t->dispara());  // the handler's error ends its request, with its message
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(registro.avisos(), std::vector<std::string>{"Índice fuera de límites"});
  // A zero interval stops the timer even though Enabled is still true.
  t->Interval = 0;
  EXPECT_FALSE(t->dispara());
  EXPECT_EQ(ticks, 2);
}

TEST_F(Servicios, ListaDeImagenesPorIndiceYNombre) {
  Form f;
  auto* lista = f.crea_componente<ImageList>("ImageList1");
  // Set before adding, since the image added from a file reports this width.
  lista->Width = lista->Height = 24;
  EXPECT_EQ(lista->AddFile("Abrir", "\\golt\\BitMaps\\abrir.bmp"), 0);
  // Four pixels are needed and one is given; the other three are filled with white.
  EXPECT_EQ(lista->AddBitmap("Punto", 2, 2, {clRed}), 1);
  EXPECT_EQ(lista->Count(), 2);
  EXPECT_EQ((*lista)[0].ancho, 24);
  EXPECT_EQ((*lista)[1].pixeles, (std::vector<TColor>{clRed, clWhite, clWhite, clWhite}));
  EXPECT_EQ(lista->IndexOf("PUNTO"), 1);
  EXPECT_EQ(lista->IndexOf("nada"), -1);
  EXPECT_THROW((*lista)[2], ErrorRango);
  EXPECT_THROW(lista->Delete(-1), ErrorRango);
  // Later images move down one place, so indexes kept from before a deletion no longer hold.
  lista->Delete(0);
  EXPECT_EQ((*lista)[0].nombre, "Punto");
}

}  // namespace
