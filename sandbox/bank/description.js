// The service description, in two documents as the bank has it, for the operations that a payment uses.

const ORDER = { terminalId: 'long', userName: 'string', userPassword: 'string', orderId: 'long' };
const SALE = { ...ORDER, saleOrderId: 'long', saleReferenceId: 'long' };
const PAY_TEXTS = ['localDate', 'localTime', 'additionalData', 'callBackUrl', 'payerId', 'mobileNo', 'encPan',
  'panHiddenMode', 'cartItem', 'enc'];
const texts = (names) => Object.fromEntries(names.map((name) => [name, 'string']));

export const OPERATIONS = {
  bpPayRequest: { ...ORDER, amount: 'long', ...texts(PAY_TEXTS) },
  bpSaleReferenceIdRequest: { ...ORDER, saleOrderId: 'long' },
  bpVerifyRequest: SALE,
  bpSettleRequest: SALE,
  bpReversalRequest: SALE,
};

export const TYPES_QUERY = '?wsdl=IPaymentGateway.wsdl';

const SERVICE_NAMESPACE = 'http://service.pgw.sw.bps.com/';
const TYPES_NAMESPACE = 'http://interfaces.core.sw.bps.com/';

const each = (table, write) => Object.entries(table).map(([name, value]) => write(name, value)).join('');

const element = (name, fields) => `
      <xs:element name="${name}" type="tns:${name}"/>
      <xs:complexType name="${name}">
        <xs:sequence>${each(fields, (field, type) => `
          <xs:element name="${field}" type="xs:${type}" minOccurs="${type === 'long' ? 1 : 0}"/>`)}
        </xs:sequence>
      </xs:complexType>`;

const message = (name) => `
  <wsdl:message name="${name}"><wsdl:part name="parameters" element="tns:${name}"/></wsdl:message>`;

export const typesDocument = `<?xml version="1.0" encoding="UTF-8"?>
<wsdl:definitions name="IPaymentGateway" targetNamespace="${TYPES_NAMESPACE}" xmlns:tns="${TYPES_NAMESPACE}"
    xmlns:wsdl="http://schemas.xmlsoap.org/wsdl/">
  <wsdl:types>
    <xs:schema targetNamespace="${TYPES_NAMESPACE}" elementFormDefault="unqualified"
        xmlns:tns="${TYPES_NAMESPACE}" xmlns:xs="http://www.w3.org/2001/XMLSchema">
      ${each(OPERATIONS, (name, fields) => element(name, fields))}
      ${each(OPERATIONS, (name) => element(`${name}Response`, { return: 'string' }))}
    </xs:schema>
  </wsdl:types>${each(OPERATIONS, (name) => message(name) + message(`${name}Response`))}
  <wsdl:portType name="IPaymentGateway">${each(OPERATIONS, (name) => `
    <wsdl:operation name="${name}">
      <wsdl:input name="${name}" message="tns:${name}"/>
      <wsdl:output name="${name}Response" message="tns:${name}Response"/>
    </wsdl:operation>`)}
  </wsdl:portType>
</wsdl:definitions>`;

export const serviceDocument = (endpoint) => `<?xml version="1.0" encoding="UTF-8"?>
<wsdl:definitions name="PaymentGatewayImplService" targetNamespace="${SERVICE_NAMESPACE}"
    xmlns:tns="${SERVICE_NAMESPACE}" xmlns:ns1="${TYPES_NAMESPACE}"
    xmlns:wsdl="http://schemas.xmlsoap.org/wsdl/" xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/">
  <wsdl:import location="${endpoint}${TYPES_QUERY}" namespace="${TYPES_NAMESPACE}"/>
  <wsdl:binding name="PaymentGatewayImplServiceSoapBinding" type="ns1:IPaymentGateway">
    <soap:binding style="document" transport="http://schemas.xmlsoap.org/soap/http"/>
    ${each(OPERATIONS, (name) => `
    <wsdl:operation name="${name}">
      <soap:operation soapAction="" style="document"/>
      <wsdl:input name="${name}"><soap:body use="literal"/></wsdl:input>
      <wsdl:output name="${name}Response"><soap:body use="literal"/></wsdl:output>
    </wsdl:operation>`)}
  </wsdl:binding>
  <wsdl:service name="PaymentGatewayImplService">
    <wsdl:port name="PaymentGatewayImplPort" binding="tns:PaymentGatewayImplServiceSoapBinding">
      <soap:address location="${endpoint}"/>
    </wsdl:port>
  </wsdl:service>
</wsdl:definitions>`;
