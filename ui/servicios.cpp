/*
 * Turns dialog requests into answers and records without a screen, and holds the rules for
 * captions, default buttons and save names that do not depend on a platform. Each recording method
 * fills a Pedido, takes an answer from the matching queue if it needs one, and appends the record
 * to pedidos. dialogo_guardar sits above this: it loops over the virtual pide_archivo_guardar and
 * asks through pregunta_si_no, so it works with whichever implementation is in force. servicios()
 * picks that implementation at each call.
 */
#include "ui/servicios.hpp"

#include "common/errores.hpp"
#include "common/ruta.hpp"

namespace ui {

int resultado_boton(BotonesMensaje boton) {
  switch (boton) {
    case mbYes: return mrYes;
    case mbNo: return mrNo;
    case mbOK: return mrOk;
    case mbCancel: return mrCancel;
    case mbAbort: return mrAbort;
    case mbRetry: return mrRetry;
    case mbIgnore: return mrIgnore;
    case mbAll: return mrAll;
    // Takes one bit at a time: a combined set such as mbYesNo (0x03) matches no case and gives
    // mrNone.
    default: return mrNone;
  }
}

int resultado_cancelar(BotonesMensaje botones) {
  if ((botones & mbCancel) != 0) return mrCancel;
  if ((botones & mbNo) != 0) return mrNo;
  if ((botones & mbOK) != 0) return mrOk;
  // Reached for sets such as mbYes alone or 0, so the result can be a button the dialog did not
  // offer.
  return mrCancel;
}

std::string titulo_dialogo_mensaje(TipoMensaje tipo, BotonesMensaje botones) {
  if ((botones & mbYes) != 0) return "Confirmar";
  switch (tipo) {
    case TipoMensaje::mtWarning: return "Advertencia";
    case TipoMensaje::mtError: return "Error";
    case TipoMensaje::mtInformation: return "Información";
    case TipoMensaje::mtConfirmation: return "Confirmar";
    case TipoMensaje::mtCustom: break;
  }
  return {};
}

int boton_por_defecto(BotonesMensaje botones) {
  if ((botones & mbOK) != 0) return mrOk;
  if ((botones & mbYes) != 0) return mrYes;
  // Tries the bits from 0x01 up to 0x80. For mbRetry | mbIgnore (0x60) the first hit is 0x20,
  // giving mrRetry; an empty set falls through to mrNone.
  for (BotonesMensaje b = 1; b <= mbAll; b <<= 1)
    if ((botones & b) != 0) return resultado_boton(b);
  return mrNone;
}

void ServiciosRegistrados::mensaje(const std::string& texto) {
  Pedido p;
  p.clase = ClasePedido::Mensaje;
  p.texto = texto;
  p.botones = mbOK;
  p.resultado = mrOk;
  pedidos.push_back(std::move(p));
}

void ServiciosRegistrados::error_ok(const std::string& texto) {
  Pedido p;
  p.clase = ClasePedido::ErrorOk;
  p.texto = texto;
  p.botones = mbOK;
  p.tipo = TipoMensaje::mtError;
  p.resultado = mrOk;
  pedidos.push_back(std::move(p));
}

int ServiciosRegistrados::caja_mensaje(const std::string& titulo, const std::string& texto,
                                       BotonesMensaje botones, TipoMensaje icono,
                                       int por_defecto) {
  Pedido p;
  p.clase = ClasePedido::CajaMensaje;
  p.titulo = titulo;
  p.texto = texto;
  p.botones = botones;
  p.tipo = icono;
  // mrNone means that the caller named no default, so one is derived from the buttons.
  p.por_defecto = por_defecto != mrNone ? por_defecto : boton_por_defecto(botones);
  // A queued answer is returned as it stands, without a check that botones offers it.
  p.resultado = siguiente_respuesta(resultado_cancelar(botones));
  // Copied, not moved, because p.resultado is still read below.
  pedidos.push_back(p);
  return p.resultado;
}

int ServiciosRegistrados::siguiente_respuesta(int sin_respuesta) {
  // front() on an empty deque is undefined, so this test has to come first.
  if (respuestas.empty()) return sin_respuesta;
  const int r = respuestas.front();
  respuestas.pop_front();
  return r;
}

int ServiciosRegistrados::dialogo_mensaje(const std::string& texto, TipoMensaje tipo,
                                          BotonesMensaje botones) {
  Pedido p;
  p.clase = ClasePedido::DialogoMensaje;
  p.titulo = titulo_dialogo_mensaje(tipo, botones);
  p.texto = texto;
  p.botones = botones;
  p.tipo = tipo;
  p.por_defecto = boton_por_defecto(botones);
  p.resultado = siguiente_respuesta(resultado_cancelar(botones));
  pedidos.push_back(p);
  return p.resultado;
}

std::optional<std::string> ServiciosRegistrados::archivo(ClasePedido clase,
                                                         const OpcionesArchivo& opciones) {
  Pedido p;
  p.clase = clase;
  p.titulo = opciones.titulo;
  p.archivo = opciones;
  if (!archivos.empty()) {
    // A queued entry without a value is a cancelled dialog: it uses up its turn, and the result
    // becomes mrCancel.
    p.respuesta = archivos.front();
    archivos.pop_front();
  }
  p.resultado = p.respuesta ? mrOk : mrCancel;
  pedidos.push_back(p);
  return p.respuesta;
}

std::optional<std::string> ServiciosRegistrados::dialogo_abrir(const OpcionesArchivo& opciones) {
  return archivo(ClasePedido::Abrir, opciones);
}

std::vector<std::string> ServiciosRegistrados::dialogo_abrir_varios(
    const OpcionesArchivo& opciones) {
  // The base version ends in dialogo_abrir, which records the request itself, so nothing is
  // recorded here. The qualified name avoids calling this override again.
  if (selecciones.empty()) return Servicios::dialogo_abrir_varios(opciones);
  std::vector<std::string> elegidos = selecciones.front();
  selecciones.pop_front();
  Pedido p;
  p.clase = ClasePedido::Abrir;
  p.titulo = opciones.titulo;
  p.archivo = opciones;
  // An empty selection counts as a cancelled dialog. The record keeps just the first file, while
  // the caller gets the whole list.
  if (!elegidos.empty()) p.respuesta = elegidos.front();
  p.resultado = p.respuesta ? mrOk : mrCancel;
  pedidos.push_back(p);
  return elegidos;
}

std::optional<std::string> ServiciosRegistrados::pide_archivo_guardar(
    const OpcionesArchivo& opciones) {
  return archivo(ClasePedido::Guardar, opciones);
}

namespace {

// The last "\"-separated piece of a path.
std::string nombre_en_ruta(const std::string& ruta) {
  const std::size_t barra = ruta.find_last_of('\\');
  return barra == std::string::npos ? ruta : ruta.substr(barra + 1);
}

}  // namespace

std::string extension_guardar(const OpcionesArchivo& o) {
  if (!o.extension_defecto.empty()) return o.extension_defecto;
  const std::string mascara = nombre_en_ruta(o.nombre);
  // Accepts a mask with one plain extension: "C:\datos\*.eDAT" gives "eDAT". "*." is too short,
  // "*.*" has a second wildcard and "*.a.b" a second point, so these give "".
  if (mascara.size() > 2 && mascara.starts_with("*.") &&
      mascara.find_first_of("*?.", 2) == std::string::npos)
    return mascara.substr(2);
  return {};
}

std::optional<std::string> Servicios::dialogo_guardar(const OpcionesArchivo& opciones) {
  // Worked out once from the caller's options, because o.nombre is overwritten with a full path
  // when the dialog is shown again and the mask would be lost.
  const std::string extension = extension_guardar(opciones);
  OpcionesArchivo o = opciones;
  for (;;) {
    std::optional<std::string> elegido = pide_archivo_guardar(o);
    if (!elegido || elegido->empty()) return elegido;
    std::string ruta = *elegido;
    // Looks for a point in the last piece alone, so one in a folder does not count: with "sec",
    // "C:\v1.2\viga" becomes "C:\v1.2\viga.sec". This comes before the existence test, which must
    // see the final name.
    if (!extension.empty() && nombre_en_ruta(ruta).find('.') == std::string::npos)
      ruta += "." + extension;
    if (!o.pregunta_reemplazo || !existe_fichero(ruta)) return ruta;
    // The host finds the file without regard to case: the question names it as it is on disk.
    const std::string en_disco = nombre_en_ruta(ruta_sistema(ruta_host(ruta)));
    const int r = pregunta_si_no(titulo_dialogo_mensaje(TipoMensaje::mtConfirmation, mbYesNo),
                                 "«" + en_disco + "» ya existe. ¿Desea reemplazarlo?", mrNo);
    if (r == mrYes) return ruta;
    // An answer other than Yes or No ends the whole dialog as cancelled.
    if (r != mrNo) return std::nullopt;
    o.nombre = ruta;
  }
}

std::optional<std::string> ServiciosRegistrados::entrada(const std::string& titulo,
                                                         const std::string& indicacion,
                                                         const std::string& valor) {
  Pedido p;
  p.clase = ClasePedido::Entrada;
  p.titulo = titulo;
  p.texto = indicacion;
  p.botones = mbOKCancel;
  if (!textos_entrada.empty()) {
    p.respuesta = textos_entrada.front();
    textos_entrada.pop_front();
  }
  p.resultado = p.respuesta ? mrOk : mrCancel;
  p.propuesto = valor;
  pedidos.push_back(p);
  return p.respuesta;
}

void ServiciosRegistrados::copia_texto(const std::string& texto) {
  Pedido p;
  p.clase = ClasePedido::CopiaTexto;
  p.texto = texto;
  pedidos.push_back(std::move(p));
  // The clipboard holds one kind at a time, so setting the text drops the picture; copia_figura
  // does the reverse.
  portapapeles_texto = texto;
  portapapeles_figura.reset();
}

std::string ServiciosRegistrados::texto_portapapeles() {
  return portapapeles_texto.value_or(std::string());
}

void ServiciosRegistrados::copia_figura(const Figura& figura) {
  Pedido p;
  p.clase = ClasePedido::CopiaFigura;
  p.titulo = figura.titulo;
  pedidos.push_back(std::move(p));
  portapapeles_figura = figura;
  portapapeles_texto.reset();
}

bool ServiciosRegistrados::confirmacion(ClasePedido clase) {
  Pedido p;
  p.clase = clase;
  p.botones = mbOKCancel;
  // With no answer queued this gives mrCancel, so the request counts as not confirmed.
  p.resultado = siguiente_respuesta(mrCancel);
  pedidos.push_back(p);
  return p.resultado == mrOk;
}

bool ServiciosRegistrados::configura_impresora() {
  return confirmacion(ClasePedido::ConfiguraImpresora);
}

bool ServiciosRegistrados::imprime(const Figura& figura) {
  Pedido p;
  p.clase = ClasePedido::Imprime;
  p.titulo = figura.titulo;
  pedidos.push_back(std::move(p));
  impresiones.push_back(figura);
  return true;
}

bool ServiciosRegistrados::abre_documento(const std::string& archivo, const std::string& verbo) {
  Pedido p;
  p.clase = ClasePedido::AbreDocumento;
  p.texto = archivo;
  p.verbo = verbo;
  pedidos.push_back(std::move(p));
  return true;
}

void ServiciosRegistrados::pitido() {
  Pedido p;
  p.clase = ClasePedido::Pitido;
  pedidos.push_back(std::move(p));
  ++pitidos;
}

bool ServiciosRegistrados::dialogo_imprimir() {
  return confirmacion(ClasePedido::DialogoImprimir);
}

std::optional<Fuente> ServiciosRegistrados::dialogo_fuente(const Fuente& inicial) {
  Pedido p;
  p.clase = ClasePedido::DialogoFuente;
  p.botones = mbOKCancel;
  p.fuente = inicial;
  std::optional<Fuente> r;
  if (!fuentes.empty()) {
    r = fuentes.front();
    fuentes.pop_front();
  }
  p.resultado = r ? mrOk : mrCancel;
  // Moving p is fine here, since the font returned is held apart in r.
  pedidos.push_back(std::move(p));
  return r;
}

bool ServiciosRegistrados::imprime_texto(const std::vector<std::string>& lineas,
                                         const Fuente& fuente, const std::string& titulo) {
  Pedido p;
  p.clase = ClasePedido::ImprimeTexto;
  p.titulo = titulo;
  p.fuente = fuente;
  p.lineas = lineas;
  pedidos.push_back(std::move(p));
  return true;
}

std::vector<std::string> Servicios::fuentes_pantalla() {
  return {"Arial", "Courier New", "MS Sans Serif", "Tahoma", "Times New Roman", "Verdana"};
}

void ServiciosRegistrados::limpia() {
  respuestas.clear();
  fuentes.clear();
  archivos.clear();
  textos_entrada.clear();
  pedidos.clear();
  mensajes_procesados = 0;
  pitidos = 0;
  portapapeles_texto.reset();
  portapapeles_figura.reset();
  impresiones.clear();
}

std::vector<std::string> ServiciosRegistrados::avisos() const {
  std::vector<std::string> r;
  for (const auto& p : pedidos)
    if (p.clase == ClasePedido::Mensaje || p.clase == ClasePedido::ErrorOk) r.push_back(p.texto);
  return r;
}

// Returns copies, so the result stays valid when later requests make pedidos grow.
std::vector<Pedido> ServiciosRegistrados::de_clase(ClasePedido clase) const {
  std::vector<Pedido> r;
  for (const auto& p : pedidos)
    if (p.clase == clase) r.push_back(p);
  return r;
}

const Pedido& ServiciosRegistrados::ultimo() const {
  if (pedidos.empty()) throw ErrorRango("No se ha registrado ninguna petición");
  // The reference points into pedidos: the next recorded request or limpia can invalidate it.
  return pedidos.back();
}

namespace {
// Null means that nothing is installed and servicios() falls back to the recording ones. The
// pointer does not own its target.
Servicios* instalados = nullptr;
}  // namespace

ServiciosRegistrados& servicios_registrados() {
  // Allocated once and never deleted, so it can still be used while static objects are destroyed
  // at exit.
  static ServiciosRegistrados* registrados = new ServiciosRegistrados;
  return *registrados;
}

Servicios& servicios() { return instalados != nullptr ? *instalados : servicios_registrados(); }

void instala_servicios(Servicios* s) {
  instalados = s;
  // Passes servicios() and not s, so that nullptr registers the recording services. The assignment
  // above must come first, or the previous ones would be registered.
  instala_servicio_avisos(&servicios());
}

}  // namespace ui
