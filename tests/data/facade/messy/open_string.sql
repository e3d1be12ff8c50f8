select 'unterminated
from t
